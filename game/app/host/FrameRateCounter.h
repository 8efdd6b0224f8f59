// The frame-rate counter of the host: averages frames per second over an interval and tells when
// the application becomes slow or recovers.
#pragma once

#include <cstdint>
#include <optional>

namespace Selkan::GameOps {

// Averages the instantaneous frame rate over `updateInterval` seconds of frame time.
class FrameRateCounter {
 public:
  // An average below this many frames per second marks the application slow.
  static constexpr int32_t kLowPerformanceFps = 48;

  // A counter that refreshes its average every `updateInterval` seconds.
  explicit FrameRateCounter(float updateInterval)
      : _FPSUpdateInterval(updateInterval), _refreshFPSTimeleft(updateInterval) {}

  // Counts one frame of `frameTime` seconds at `timeScale`. Returns the new slow state when this
  // frame closed an interval whose average crossed the threshold; nothing otherwise.
  std::optional<bool> Tick(float frameTime, float timeScale);

  // The last measured average, cut toward zero (0 until the first interval closes).
  int32_t AverageFPS() const { return _averageFPS; }
  // Whether the application is currently marked slow.
  bool IsLowPerformance() const { return _appInLowPerformance; }

 private:
  float _FPSUpdateInterval;
  float _FPSAccumulate = 0.0f;
  int32_t _totalFrames = 0;
  float _refreshFPSTimeleft;
  bool _appInLowPerformance = false;
  int32_t _averageFPS = 0;
};

}  // namespace Selkan::GameOps
