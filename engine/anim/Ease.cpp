/*
 * Maps a curve name and a normalised time to progress by running the matching tweeny curve from 0
 * to 1. The back curves switch to the local formulas when the caller passes an overshoot other
 * than the default. The functions keep no state.
 */
#include "engine/anim/Ease.h"

#include <tweeny/easing.h>

#include <cstdint>  // tweeny's headers need it first

namespace engine {
namespace {

// The back curves with a chosen overshoot: tweeny's formulas, whose overshoot is fixed.
float BackIn(float t, float s) {
  // Ends at 1 for any s and is negative while t < s / (s + 1), about 0.63 for s = 1.70158.
  return t * t * ((s + 1.0f) * t - s);
}

float BackOut(float t, float s) {
  // BackIn mirrored: equals 1 - BackIn(1 - t), so it passes 1 before settling there.
  const float u = t - 1.0f;
  return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float BackInOut(float t, float s) {
  // Scaled once for both halves, which meet at 0.5 when t = 0.5.
  s *= 1.525f;
  float u = t * 2.0f;
  if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
  u -= 2.0f;
  return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  using tweeny::easing;
  // Exact comparison works because the default argument is this same constant, passed on
  // unchanged.
  const bool defaultBack = overshoot == kDefaultOvershoot;
  switch (ease) {
    case Ease::Linear:
      return easing::linear.run(t, 0.0f, 1.0f);
    case Ease::InSine:
      return easing::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine:
      return easing::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine:
      return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuad:
      return easing::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
      return easing::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
      return easing::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic:
      return easing::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
      return easing::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic:
      return easing::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack:
      return defaultBack ? easing::backIn.run(t, 0.0f, 1.0f) : BackIn(t, overshoot);
    case Ease::OutBack:
      return defaultBack ? easing::backOut.run(t, 0.0f, 1.0f) : BackOut(t, overshoot);
    case Ease::InOutBack:
      return defaultBack ? easing::backInOut.run(t, 0.0f, 1.0f) : BackInOut(t, overshoot);
    case Ease::InBounce:
      return easing::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce:
      return easing::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce:
      return easing::bounceInOut.run(t, 0.0f, 1.0f);
  }
  // Reached only by a value outside the enumerators; it then behaves as linear.
  return t;
}

}  // namespace engine
