// The game's player over the engine's real audio system: every effect plays through it, and with
// no audio device the game runs on silently.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/audio/AudioPlayer.h"

namespace {

// Plays every id the game uses, each way the game plays it.
void PlayEverything(ZZ::AudioPlayer& player) {
  // Repeats matter here: the doubled click plays one sound over itself, and the doubled drop
  // restarts a channel that is already in use.
  player.PlaySound("sfx_button_click", 1.0f);
  player.PlaySound("sfx_button_click", 1.0f);
  player.PlayRegularSound("sfx_drop_block", 1.0f, 0);
  player.PlayRegularSound("sfx_drop_block", 1.0f, 0);
  player.PlayRegularSound("sfx_clear_line", 1.0f, 1);
  player.PlaySound("sfx_wrong_block", 1.0f);
  player.PlaySound("sfx_collect_diamond", 0.4f);
  player.PlaySound("sfx_best_score", 0.3f);
  player.PlaySound("sfx_game_over", 0.3f);
  player.PlaySound("sfx_game_over_high_score", 0.3f);
}

class AudioDeviceTest : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { engine::SceneSystem::Shutdown(); }
};

// SDL picks its audio driver from this environment variable when audio is initialised, so it is
// set before Init. The "dummy" driver opens without hardware, while the other name matches no
// driver and makes Init fail.
TEST_P(AudioDeviceTest, TheGamesSoundsPlayOrStaySilentWithoutCrashing) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because a later setenv may invalidate the string that getenv returned.
  // Afterwards the pointer serves only to tell a set variable from an absent one.
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", GetParam(), 1);
  {
    engine::AudioSystem audio;
    const bool open = audio.Init();
    EXPECT_EQ(open, std::string(GetParam()) == "dummy");
    // Stored switches from an earlier run could mute the player, so they are removed before it is
    // initialised.
    engine::PlayerPrefs::DeleteAll();
    ZZ::AudioPlayer* player = ZZ::AudioPlayer::Create(audio);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(ZZ::AudioPlayer::Create(audio), player);  // one instance
    player->Init({});
    PlayEverything(*player);
    if (open) {
      EXPECT_EQ(audio.ChannelClip(0), "sfx_drop_block");
      EXPECT_EQ(audio.ChannelClip(1), "sfx_clear_line");
      EXPECT_GT(audio.ClipSeconds("sfx_best_score"), 1.0);
    }
    // The scenes go first: this destroys the player, which was built on this audio system, and
    // only then is the audio shut down.
    engine::SceneSystem::Shutdown();
    EXPECT_EQ(ZZ::AudioPlayer::Instance, nullptr);
    audio.Shutdown();
  }
  if (previous) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest, ::testing::Values("dummy", "no_such_audio_device"));

}  // namespace
