#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// Everything the clock knows; one instance, reset by FrameClock::Reset.
struct ClockState {
  int64_t unscaledNow = 0;       // unscaled micros at the start of this frame
  int64_t scaledNow = 0;         // scaled micros at the start of this frame
  int64_t unscaledDelta = 0;     // unscaled micros of this frame
  int64_t scaledDelta = 0;       // scaled micros of this frame
  double scaledRemainder = 0;    // fraction of a scaled micro carried to the next frame
  int64_t fixedAccumulator = 0;  // scaled micros not yet consumed by fixed steps
  int64_t frameCount = 0;
  bool started = false;  // a frame has begun since the last reset
  bool inFixedStep = false;
  float timeScale = 1.0f;
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Micros since the process first asked for the time.
int64_t SteadyMicrosSinceStart() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

int64_t (*g_realtimeSource)() = nullptr;

constexpr double kMicrosPerSecond = 1e6;

}  // namespace

float Time::DeltaTime() {
  const ClockState& s = State();
  if (s.inFixedStep) return kFixedDeltaTime;
  return static_cast<float>(static_cast<double>(s.scaledDelta) / kMicrosPerSecond);
}

float Time::UnscaledDeltaTime() {
  return static_cast<float>(static_cast<double>(State().unscaledDelta) / kMicrosPerSecond);
}

float Time::TimeScale() {
  return State().timeScale;
}

void Time::SetTimeScale(float scale) {
  State().timeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

double Time::Now() {
  return static_cast<double>(State().scaledNow) / kMicrosPerSecond;
}

double Time::UnscaledNow() {
  return static_cast<double>(State().unscaledNow) / kMicrosPerSecond;
}

double Time::RealtimeSinceStartup() {
  const int64_t micros = g_realtimeSource != nullptr ? g_realtimeSource() : SteadyMicrosSinceStart();
  return static_cast<double>(micros) / kMicrosPerSecond;
}

int64_t Time::FrameCount() {
  return State().frameCount;
}

int64_t Time::NowMicros() {
  return State().scaledNow;
}

int64_t Time::UnscaledNowMicros() {
  return State().unscaledNow;
}

int64_t Time::DeltaMicros() {
  return State().scaledDelta;
}

int64_t Time::UnscaledDeltaMicros() {
  return State().unscaledDelta;
}

bool Time::InFixedStep() {
  return State().inFixedStep;
}

void FrameClock::Reset() {
  State() = ClockState{};
}

int FrameClock::BeginFrame(int64_t unscaledNowMicros) {
  ClockState& s = State();
  // The first frame after a reset has no delta; a clock that goes backwards counts as no time.
  const int64_t delta = s.started ? std::max<int64_t>(0, unscaledNowMicros - s.unscaledNow) : 0;
  s.started = true;
  s.unscaledNow = std::max(s.unscaledNow, unscaledNowMicros);
  s.unscaledDelta = delta;

  // Scaled time advances by whole micros; the fraction is carried so that a scale such as 0.3
  // does not drift over many frames.
  const double scaled = static_cast<double>(delta) * static_cast<double>(s.timeScale) + s.scaledRemainder;
  const double whole = std::floor(scaled);
  s.scaledRemainder = scaled - whole;
  s.scaledDelta = static_cast<int64_t>(whole);
  s.scaledNow += s.scaledDelta;
  ++s.frameCount;

  s.fixedAccumulator += s.scaledDelta;
  int64_t steps = s.fixedAccumulator / Time::kFixedDeltaMicros;
  s.fixedAccumulator -= steps * Time::kFixedDeltaMicros;
  if (steps > Time::kMaxFixedStepsPerFrame)
    steps = Time::kMaxFixedStepsPerFrame;  // the rest of a long frame is dropped
  return static_cast<int>(steps);
}

void FrameClock::BeginFixedStep() {
  State().inFixedStep = true;
}

void FrameClock::EndFixedStep() {
  State().inFixedStep = false;
}

void FrameClock::SetRealtimeSource(int64_t (*source)()) {
  g_realtimeSource = source;
}

}  // namespace engine
