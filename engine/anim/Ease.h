// Easing curves of tweens: a normalised time 0..1 mapped to a progress (0 at the start, 1 at the
// end; back and bounce curves leave 0..1 on the way).
#pragma once

namespace engine {

// The named curves.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The overshoot of the back curves when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Progress along the curve at normalised time t (0..1). The back curves use the overshoot.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
