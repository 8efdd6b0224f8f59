// The skeletal-animation view of this game: named animations of an engine Animation played on
// one track, with a time scale and a setup pose.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace UI {

// Plays the clips of the engine Animation on the same object as the animations of a skeleton:
// one at a time on track 0, each clip advancing at the view's time scale. The setup pose is a
// function the effect's builder gives (it puts every animated part back where it rests).
class SkeletonGraphic : public engine::Component {
 public:
  // The animation by name, or none.
  const engine::AnimationState* FindAnimation(std::string_view name);
  // Multiplier of the speed of every animation played (1 by default).
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale);
  // Stops what plays on a track (only track 0 exists).
  void ClearTrack(int track);
  // Puts the skeleton in its setup pose.
  void SetToSetupPose();
  // Plays an animation on a track from its start, once or looping; false when it is missing.
  bool SetAnimation(int track, std::string_view name, bool loop);
  // The animation playing on track 0 (empty when none).
  std::string CurrentAnimation() const;
  // The function that poses the setup pose.
  void SetSetupPose(std::function<void()> pose) { _setupPose = std::move(pose); }
  // The engine Animation played (the one on the same object, found on first use).
  engine::Animation* Clips();

 private:
  engine::Animation* _clips = nullptr;
  std::function<void()> _setupPose;
  float _timeScale = 1.0f;
  std::string _current;
};

}  // namespace UI
