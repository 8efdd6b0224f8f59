#include "game/app/host/FrameRateCounter.h"

#include "engine/core/Log.h"

namespace Selkan::GameOps {

// Sums the rate of each frame until the interval's countdown runs out, then compares the average
// with the threshold and starts over. Only a crossing returns a value, so a steady state stays
// silent.
std::optional<bool> FrameRateCounter::Tick(float frameTime, float timeScale) {
  // A zero-length frame (the very first one, or a paused clock) says nothing about the rate.
  if (frameTime <= 0.0f) return std::nullopt;
  _refreshFPSTimeleft -= frameTime;
  // Each frame weighs the same whatever its length: at scale 1, frames of 0.01 s and 0.04 s give
  // (100 + 25) / 2 = 62.
  _FPSAccumulate += timeScale / frameTime;
  _totalFrames += 1;
  if (_refreshFPSTimeleft > 0.0f) return std::nullopt;

  // The cut comes before the comparison, so 47.9 becomes 47 and counts as slow.
  _averageFPS = static_cast<int32_t>(_FPSAccumulate / static_cast<float>(_totalFrames));
  std::optional<bool> changed;
  if (_averageFPS < kLowPerformanceFps && !_appInLowPerformance) {
    engine::Log::Warning("App is running in low performance!");
    _appInLowPerformance = true;
    changed = true;
  } else if (_averageFPS >= kLowPerformanceFps && _appInLowPerformance) {
    engine::Log::Warning("App back to normal performance!");
    _appInLowPerformance = false;
    changed = false;
  }
  _FPSAccumulate = 0.0f;
  _totalFrames = 0;
  _refreshFPSTimeleft = _FPSUpdateInterval;
  return changed;
}

}  // namespace Selkan::GameOps
