// Plays a named skeletal animation so that it lasts a chosen time (the best-score effects).
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace UI {

class SkeletonGraphic;

// Drives a skeletal-animation view: PlayAnim stretches or squeezes an animation to a duration.
class SpineAnimationHelper : public engine::Component {
 public:
  SkeletonGraphic* _skeletionGraphic = nullptr;  // the view (set in the scene; defaults to the object's)

  // Plays an animation from the setup pose on track 0. With durationInSeconds > 0 it is timed to
  // last that long; otherwise it plays at its own speed. A missing animation logs an error and
  // returns false.
  bool PlayAnim(const std::string& name, float durationInSeconds, bool loop);
  // Stops the animation on track 0.
  void Stop();

  void Awake() override;
  // Logs an error when no view was found.
  void Start() override;
};

}  // namespace UI
