/*
 * Feeds made-up timestamps in microseconds to FrameClock and reads the results through Time.
 * BeginFrame takes the current time, updates scaled and unscaled time, and returns how many fixed
 * steps of 20000 micros the frame should run. Both classes share static state, so the fixture
 * resets the clock before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"

namespace {

using engine::FrameClock;
using engine::Time;

class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameClock::Reset(); }
  void TearDown() override { FrameClock::Reset(); }
};

// Frames of the given lengths (micros) after a first frame at 0: the fixed steps of each frame.
std::vector<int> StepsFor(const std::vector<int64_t>& frameLengths) {
  // The first frame only sets the starting point, so its step count is not recorded.
  FrameClock::Reset();
  FrameClock::BeginFrame(0);
  std::vector<int> steps;
  int64_t now = 0;
  for (int64_t length : frameLengths) {
    now += length;
    steps.push_back(FrameClock::BeginFrame(now));
  }
  return steps;
}

// Time short of a step carries over: 65000 gives three steps and leaves 5000, so the next 20000
// gives one. At the cap of 8, whole steps are dropped but the remainder stays: 1015000 leaves
// 15000, and 5000 more completes a step.
TEST_F(TimeTest, FixedStepsFollowTheAccumulatedFrameTime) {
  struct Case {
    const char* what;
    std::vector<int64_t> frames;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"60 fps: 100 ms in six frames give five steps",
       {16667, 16667, 16666, 16667, 16667, 16666},
       {0, 1, 1, 1, 1, 1}},
      {"exactly one step length", {20000, 20000}, {1, 1}},
      {"a long frame runs several steps", {65000, 20000}, {3, 1}},
      {"a very long frame is capped and the excess dropped", {1000000, 20000, 10000}, {8, 1, 0}},
      {"the remainder below one step is kept across the cap", {1015000, 5000}, {8, 1}},
      {"short frames add up", {5000, 5000, 5000, 5000, 5000}, {0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepsFor(c.frames), c.steps) << c.what;
  }
}

TEST_F(TimeTest, FrameTimesScaledAndUnscaled) {
  EXPECT_EQ(FrameClock::BeginFrame(0), 0);
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  FrameClock::BeginFrame(100000);
  EXPECT_EQ(Time::NowMicros(), 100000);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);

  Time::SetTimeScale(0.5f);
  // 100000 real micros at half speed add 50000 to the scaled clock, which goes from 100000 to
  // 150000.
  FrameClock::BeginFrame(200000);
  EXPECT_EQ(Time::NowMicros(), 150000);
  EXPECT_EQ(Time::UnscaledNowMicros(), 200000);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);

  Time::SetTimeScale(0.0f);
  EXPECT_EQ(FrameClock::BeginFrame(1200000), 0) << "no fixed steps while time stands still";
  EXPECT_EQ(Time::NowMicros(), 150000);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 1.2);

  Time::SetTimeScale(-3.0f);
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "negative scales count as 0";
  Time::SetTimeScale(1.0f);

  FrameClock::BeginFixedStep();
  EXPECT_TRUE(Time::InFixedStep());
  // Inside a fixed step DeltaTime gives the step length, not the length of the frame.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
  FrameClock::EndFixedStep();
  EXPECT_FALSE(Time::InFixedStep());
}

TEST_F(TimeTest, FractionalScaleDoesNotDriftAndClockNeverRunsBackwards) {
  Time::SetTimeScale(0.3f);
  FrameClock::BeginFrame(0);
  // Each frame adds about 300 scaled micros; losing just one per frame would put the sum 1000 off,
  // far beyond the tolerance of 1.
  for (int n = 1; n <= 1000; ++n) FrameClock::BeginFrame(n * 1000);
  // 1 s unscaled at a scale of 0.3 (as a float) is 0.3 s scaled to the micro.
  EXPECT_NEAR(static_cast<double>(Time::NowMicros()), 1e6 * static_cast<double>(0.3f), 1.0);

  const int64_t before = Time::UnscaledNowMicros();
  // A timestamp earlier than the last one is treated as no time passed.
  FrameClock::BeginFrame(before - 5000);
  EXPECT_EQ(Time::UnscaledNowMicros(), before);
  EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
}

TEST_F(TimeTest, RealtimeSourceCanBeReplaced) {
  FrameClock::SetRealtimeSource([]() -> int64_t { return 2500000; });
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 2.5);
  // Passing nullptr takes the fixed source away again, so it does not stay behind for later tests.
  FrameClock::SetRealtimeSource(nullptr);
  EXPECT_GE(Time::RealtimeSinceStartup(), 0.0);
}

}  // namespace
