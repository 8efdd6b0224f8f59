// The deterministic clock of headless runs: frame n starts at round(n * frameSeconds) seconds.
#pragma once

#include <cstdint>

namespace engine {

// Frame start times computed from the frame number, never by summing floats, so that 60 frames of
// 1/60 s end at exactly one second however long the run.
class HeadlessClock {
 public:
  // A clock at frame 0 (time 0) advancing frameSeconds per frame.
  explicit HeadlessClock(double frameSeconds);

  // The start of frame n in microseconds: round(n * frameSeconds * 1e6).
  int64_t FrameStartMicros(int64_t frame) const;
  // Moves to the next frame and returns its start in microseconds.
  int64_t Advance();
  // The start of the current frame in microseconds (0 before the first Advance).
  int64_t NowMicros() const { return FrameStartMicros(frame_); }
  // Frames advanced so far.
  int64_t Frame() const { return frame_; }
  // The length of one frame in seconds.
  double FrameSeconds() const { return frameSeconds_; }

  // Makes this clock the engine's real-time source (Time::RealtimeSinceStartup); nullptr restores
  // the wall clock. The clock must outlive its installation.
  static void InstallAsRealtimeSource(const HeadlessClock* clock);

 private:
  double frameSeconds_;
  int64_t frame_ = 0;
};

}  // namespace engine
