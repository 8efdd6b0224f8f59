#include "game/app/host/AppPauseState.h"
#include "game/app/host/FrameRateCounter.h"
#include "game/monetization/config/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Selkan::GameOps::AppPauseState;
using Selkan::GameOps::FrameRateCounter;

namespace {

// Ticks until an interval closes and returns what it reported (nothing if it crossed no threshold).
std::optional<bool> closeInterval(FrameRateCounter& counter, float fps) {
  const float frameTime = 1.0f / fps;
  float left = 1.0f;
  std::optional<bool> reported;
  while (left > 0.0f) {
    reported = counter.Tick(frameTime, 1.0f);
    left -= frameTime;
  }
  return reported;
}

}  // namespace

TEST(FrameRateCounter, ThresholdSitsBetween47And48) {
  testutil::LogCapture log;
  FrameRateCounter counter(1.0f);

  EXPECT_EQ(closeInterval(counter, 47.0f), std::optional<bool>(true));
  EXPECT_EQ(counter.AverageFPS(), 47);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "App is running in low performance!"));

  // Still slow: nothing more is raised.
  EXPECT_EQ(closeInterval(counter, 47.0f), std::nullopt);
  EXPECT_TRUE(counter.IsLowPerformance());

  EXPECT_EQ(closeInterval(counter, 48.0f), std::optional<bool>(false));
  EXPECT_EQ(counter.AverageFPS(), 48);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "App back to normal performance!"));

  // Back to normal and staying there raises nothing either.
  EXPECT_EQ(closeInterval(counter, 60.0f), std::nullopt);
  EXPECT_FALSE(counter.IsLowPerformance());
}

TEST(FrameRateCounter, AverageIsCutTowardZeroAndFollowsTheTimeScale) {
  FrameRateCounter counter(0.5f);
  // Half the frames at 50 fps, half at 45: the mean 47.5 is cut to 47.
  std::optional<bool> reported;
  for (int i = 0; i < 13; ++i) reported = counter.Tick(1.0f / 50.0f, 1.0f);
  for (int i = 0; i < 13 && !reported; ++i) reported = counter.Tick(1.0f / 45.0f, 1.0f);
  EXPECT_EQ(counter.AverageFPS(), 47);
  EXPECT_EQ(reported, std::optional<bool>(true));

  // In slow motion a real frame of 1/64 s is 1/128 s of scaled time at time scale 0.5: the counter
  // still reads the real 64 fps. Powers of two keep float rounding out of the sums.
  FrameRateCounter slowMotion(0.5f);
  for (int i = 0; i < 64; ++i) slowMotion.Tick(1.0f / 128.0f, 0.5f);
  EXPECT_EQ(slowMotion.AverageFPS(), 64);
}

TEST(FrameRateCounter, ZeroLengthFramesAreNotCounted) {
  FrameRateCounter counter(1.0f);
  EXPECT_EQ(counter.Tick(0.0f, 1.0f), std::nullopt);
  EXPECT_EQ(closeInterval(counter, 64.0f), std::nullopt);
  EXPECT_EQ(counter.AverageFPS(), 64);
}

TEST(AppPauseState, PauseAndFocusFoldIntoOneState) {
  struct Step {
    const char* event;  // "pause" or "focus"
    bool status;
    bool expectChange;
    bool expectPaused;
  };
  // Losing focus and then pausing changes the state once; regaining focus after a resume changes
  // nothing; pausing while paused changes nothing.
  const std::vector<Step> steps = {
      {"focus", false, true, true}, {"pause", true, false, true},  {"pause", true, false, true},
      {"pause", false, true, false}, {"focus", true, false, false}, {"pause", false, false, false},
      {"pause", true, true, true},   {"focus", true, true, false},
  };
  AppPauseState state;
  EXPECT_FALSE(state.IsPaused());
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    const bool changed = std::string(s.event) == "pause" ? state.OnPause(s.status) : state.OnFocus(s.status);
    EXPECT_EQ(changed, s.expectChange) << "step " << i;
    EXPECT_EQ(state.IsPaused(), s.expectPaused) << "step " << i;
  }
}
