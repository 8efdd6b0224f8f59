// The synthesised effects: every id the game plays exists, is short, audible without clipping, and
// starts and ends silently (no click on a cut).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "game/app/audio/GameSounds.h"
#include "game/app/audio/SoundSynth.h"

namespace {

TEST(GameSoundsTest, EveryEffectIsShortAndClean) {
  const std::map<std::string, double> longest = {
      {"sfx_button_click", 0.6}, {"sfx_drop_block", 0.6},           {"sfx_clear_line", 0.6},
      {"sfx_wrong_block", 0.6},  {"sfx_collect_diamond", 0.6},      {"sfx_best_score", 1.5},
      {"sfx_game_over", 0.7},    {"sfx_game_over_high_score", 1.0},
  };
  const auto sounds = ZZ::BuildGameSounds();
  ASSERT_EQ(sounds.size(), longest.size());
  for (const auto& sound : sounds) {
    ASSERT_TRUE(longest.contains(sound.id)) << sound.id;
    const double seconds = static_cast<double>(sound.samples.size()) / ZZ::SoundSynth::kSampleRate;
    EXPECT_GT(seconds, 0.03) << sound.id;
    EXPECT_LE(seconds, longest.at(sound.id)) << sound.id;
    int peak = 0;
    for (int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 16000) << sound.id;  // audible
    EXPECT_LT(peak, 32767) << sound.id;  // never clipped
    EXPECT_LT(std::abs(sound.samples.front()), 2000) << sound.id;
    EXPECT_EQ(sound.samples.back(), 0) << sound.id;
  }
}

TEST(GameSoundsTest, ToneHasItsPitch) {
  // A 1 kHz sine crosses zero upwards about 100 times in 0.1 s.
  ZZ::SoundSynth synth(0.1f);
  synth.Add(ZZ::ToneVoice{.durationSeconds = 0.1f, .startHz = 1000, .endHz = 1000, .decayPerSecond = 0});
  const auto pcm = synth.Render();
  int upward = 0;
  for (size_t i = 1; i < pcm.size(); ++i) upward += pcm[i - 1] < 0 && pcm[i] >= 0;
  EXPECT_NEAR(upward, 100, 2);
}

}  // namespace
