// Frame time, scaled and unscaled, driven by an integer-microsecond master clock.
#pragma once

#include <cstdint>

namespace engine {

// Read-only view of time for game code. The frame loop advances it (FrameClock).
class Time {
 public:
  // Length of one fixed-rate step in seconds (0.02).
  static constexpr float kFixedDeltaTime = 0.02f;
  // Fixed step length in microseconds.
  static constexpr int64_t kFixedDeltaMicros = 20000;
  // Most fixed steps run in one frame; the rest of a long frame is dropped.
  static constexpr int kMaxFixedStepsPerFrame = 8;

  // Scaled seconds of the current frame (0 while the time scale is 0). Inside a fixed step: 0.02.
  static float DeltaTime();
  // Unscaled seconds of the current frame.
  static float UnscaledDeltaTime();
  // Multiplier of scaled time (1 by default, 0 to stop scaled time).
  static float TimeScale();
  // Sets the multiplier of scaled time (negative values count as 0).
  static void SetTimeScale(float scale);
  // Scaled seconds since start, at the beginning of this frame.
  static double Now();
  // Unscaled seconds since start, at the beginning of this frame.
  static double UnscaledNow();
  // Real seconds since the process started, read from the clock at the moment of the call
  // (headless: equal to the deterministic clock).
  static double RealtimeSinceStartup();
  // Frames begun since start (the first frame is 1).
  static int64_t FrameCount();
  // Scaled and unscaled time since start in microseconds (deadlines compare these, never sums of floats).
  static int64_t NowMicros();
  static int64_t UnscaledNowMicros();
  // Scaled and unscaled length of the current frame in microseconds (tweens advance by these).
  static int64_t DeltaMicros();
  static int64_t UnscaledDeltaMicros();
  // Whether the code runs inside a fixed-rate step.
  static bool InFixedStep();
};

// Advances Time: the host calls BeginFrame once per frame with the unscaled time of that frame.
class FrameClock {
 public:
  // Resets every counter to zero (new host, tests).
  static void Reset();
  // Starts a frame whose unscaled time since start is unscaledNowMicros (monotonic). Returns the
  // number of fixed steps due in this frame (0..kMaxFixedStepsPerFrame).
  static int BeginFrame(int64_t unscaledNowMicros);
  // Marks the start and end of one fixed step (DeltaTime reads 0.02 inside it).
  static void BeginFixedStep();
  static void EndFixedStep();
  // Overrides the real-time reading (headless hosts use the deterministic clock instead).
  static void SetRealtimeSource(int64_t (*source)());
};

}  // namespace engine
