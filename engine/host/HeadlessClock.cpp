/*
 * Computes frame start times by multiplication and serves the installed clock's current time to
 * the engine through a plain function.
 */
#include "engine/host/HeadlessClock.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

const HeadlessClock* g_installed = nullptr;

int64_t InstalledNow() {
  return g_installed != nullptr ? g_installed->NowMicros() : 0;
}

}  // namespace

HeadlessClock::HeadlessClock(double frameSeconds) : frameSeconds_(frameSeconds) {}

int64_t HeadlessClock::FrameStartMicros(int64_t frame) const {
  // With 1/60 s, frames 1, 2 and 3 start at 16667, 33333 and 50000; rounding errors don't add up.
  return std::llround(static_cast<double>(frame) * frameSeconds_ * 1e6);
}

int64_t HeadlessClock::Advance() {
  ++frame_;
  return NowMicros();
}

void HeadlessClock::InstallAsRealtimeSource(const HeadlessClock* clock) {
  g_installed = clock;
  FrameClock::SetRealtimeSource(clock != nullptr ? &InstalledNow : nullptr);
}

}  // namespace engine
