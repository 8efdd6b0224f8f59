// The audio player over a recording output: switches, one-shots versus restarting channels,
// bad channel indexes and unknown ids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/audio/AudioPlayer.h"

namespace {

using ::testing::ElementsAre;

// Every call on the output, in order.
std::vector<std::string> calls;

// Remembers its clip as well as recording the call, so the player can find out what a channel
// already holds.
class RecordingChannel : public ZZ::AudioChannel {
 public:
  explicit RecordingChannel(std::string name) : name_(std::move(name)) {}
  const ZZ::AudioClip& Clip() const override { return clip_; }
  void SetClip(const ZZ::AudioClip& clip) override {
    clip_ = clip;
    calls.push_back(name_ + ".SetClip(" + clip + ")");
  }
  void SetVolume(float volume) override {
    calls.push_back(name_ + ".SetVolume(" + std::to_string(volume) + ")");
  }
  void Play() override { calls.push_back(name_ + ".Play"); }
  void Stop() override { calls.push_back(name_ + ".Stop"); }
  void Pause() override { calls.push_back(name_ + ".Pause"); }

 private:
  std::string name_;
  ZZ::AudioClip clip_;
};

class RecordingOutput : public ZZ::AudioOutput {
 public:
  void PlayOneShot(const ZZ::AudioClip& clip, float volume) override {
    calls.push_back("oneshot(" + clip + "," + std::to_string(volume) + ")");
  }
  // The index is not checked, and a negative one would wrap to a huge value in the cast. The
  // player has to compare it with RegularChannelCount before calling.
  ZZ::AudioChannel& RegularChannel(int index) override { return regular_[static_cast<size_t>(index)]; }
  int RegularChannelCount() const override { return 2; }
  ZZ::AudioChannel& MusicChannel() override { return music_; }
  void SetListenerPresent(bool) override {}

 private:
  std::vector<RecordingChannel> regular_{RecordingChannel("ch0"), RecordingChannel("ch1")};
  RecordingChannel music_{"music"};
};

class AudioPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    engine::PlayerPrefs::DeleteAll();
  }
  // Each entry pairs a clip with the id used to request it, and the recorded calls show the clip:
  // "sfx_button_click" appears as "clip_click". Preferences that a test wants the player to read
  // must be stored before this call.
  static std::unique_ptr<ZZ::AudioPlayer> MakePlayer() {
    auto player =
        std::make_unique<ZZ::AudioPlayer>(std::make_unique<RecordingOutput>(),
                                          std::vector<ZZ::AudioClipData>{{"clip_click", "sfx_button_click"},
                                                                         {"clip_drop", "sfx_drop_block"},
                                                                         {"clip_theme", "music_theme"}});
    player->Init({});
    return player;
  }
};

TEST_F(AudioPlayerTest, SwitchesAreReadFromLocalStorageAndWrittenBack) {
  struct Case {
    const char* stored;  // nullptr: key absent
    bool on;
  };
  // A missing key means on. Otherwise the switch is on for positive numbers and off for zero and
  // below.
  const Case cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"3", true}, {"-1", false}};
  for (const Case& c : cases) {
    engine::PlayerPrefs::DeleteAll();
    if (c.stored != nullptr) {
      engine::PlayerPrefs::SetInt(ZZ::AudioPlayer::kSoundKey, std::stoi(c.stored));
      engine::PlayerPrefs::SetInt(ZZ::AudioPlayer::kMusicKey, std::stoi(c.stored));
    }
    auto player = MakePlayer();
    EXPECT_EQ(player->IsEnableSound(), c.on) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(player->IsEnableMusic(), c.on) << (c.stored ? c.stored : "absent");
  }

  auto player = MakePlayer();
  player->SetIsEnableSound(false);
  player->SetIsEnableMusic(false);
  // The keys are spelled out instead of using the constants, so renaming a stored key fails here.
  // The fallback -9 tells a missing key from a stored 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("is_enable_sound", -9), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("is_enable_music", -9), 0);
  EXPECT_TRUE(calls.empty());  // setters start or stop nothing
  auto next = MakePlayer();
  EXPECT_FALSE(next->IsEnableSound());
  EXPECT_FALSE(next->IsEnableMusic());
  next->SetIsEnableSound(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("is_enable_sound", -9), 1);
}

// One-shots go straight to the output and never touch a channel. A regular sound sets the volume
// and plays again on each call, but hands over the clip only when it differs from the one in the
// channel.
TEST_F(AudioPlayerTest, OneShotsLayerAndRegularChannelsRestart) {
  auto player = MakePlayer();
  player->PlaySound("sfx_button_click", 1.0f);
  player->PlaySound("sfx_button_click", 1.0f);
  player->PlayRegularSound("sfx_drop_block", 1.0f, 0);
  player->PlayRegularSound("sfx_drop_block", 0.5f, 0);
  player->PlayRegularSound("sfx_button_click", 1.0f, 0);
  EXPECT_THAT(calls,
              ElementsAre("oneshot(clip_click,1.000000)", "oneshot(clip_click,1.000000)",
                          "ch0.SetClip(clip_drop)", "ch0.SetVolume(1.000000)", "ch0.Play",
                          "ch0.SetVolume(0.500000)", "ch0.Play",  // same sound: restarted, not re-given
                          "ch0.SetClip(clip_click)", "ch0.SetVolume(1.000000)", "ch0.Play"));
}

TEST_F(AudioPlayerTest, SoundOffSilencesEffectsButLeavesMusicAlone) {
  auto player = MakePlayer();
  player->PlayBackgroundMusic("music_theme");
  player->SetIsEnableSound(false);
  // Drops the calls made by starting the music, so that what follows shows only the effect of the
  // switches.
  calls.clear();
  player->PlaySound("sfx_button_click");
  player->PlayRegularSound("sfx_drop_block", 1.0f, 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(player->CurrentMusicId(), "music_theme");

  player->SetIsEnableMusic(false);
  player->PlayBackgroundMusic("music_theme");  // remembered, not played
  EXPECT_TRUE(calls.empty());
  player->StopBackgroundMusic();
  // Stopping reaches the channel even while music is switched off, and it is the first call
  // recorded since the clear: the switch itself did not stop the music.
  EXPECT_THAT(calls, ElementsAre("music.Stop"));
  EXPECT_EQ(player->CurrentMusicId(), "");
  // Stopping also forgot the track, and resuming with no current track is treated as a caller's
  // error.
  EXPECT_THROW(player->ResumeMusicBg(), std::logic_error);
}

TEST_F(AudioPlayerTest, ABadChannelIndexLogsAndAnUnknownIdPlaysNothing) {
  auto player = MakePlayer();
  std::vector<std::string> errors;
  engine::Log::SetQuiet(true);
  // The sink writes to a local vector by reference, so the previous one is put back before the
  // test ends. Only error lines are kept.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  // With two channels the valid indexes are 0 and 1, so 2 and -1 test both edges.
  player->PlayRegularSound("sfx_drop_block", 1.0f, 2);
  player->PlayRegularSound("sfx_clear_line", 1.0f, -1);
  player->PlaySound("sfx_unknown");
  player->PlaySound("sfx_unknown");
  player->PlaySound("");
  engine::Log::SetSink(previous);
  engine::Log::SetQuiet(false);
  // The second id is missing from the player's clip table, yet the error concerns the channel
  // index. Unknown and empty ids with no channel involved log no error.
  EXPECT_THAT(errors, ElementsAre("Out of index! Invalid audio source index -- Skip sfx: sfx_drop_block",
                                  "Out of index! Invalid audio source index -- Skip sfx: sfx_clear_line"));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
