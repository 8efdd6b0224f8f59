/*
 * Turns a wanted duration into a time scale and restarts the view's track with it. PlayAnim sets
 * the scale first because SetAnimation copies the stored value into the clip it starts.
 */
#include "game/screens/widgets/SpineAnimationHelper.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/screens/widgets/SkeletonGraphic.h"

namespace UI {

void SpineAnimationHelper::Awake() {
  if (_skeletionGraphic == nullptr) _skeletionGraphic = GetNode()->GetComponent<SkeletonGraphic>();
}

void SpineAnimationHelper::Start() {
  if (_skeletionGraphic == nullptr)
    engine::Log::Error("SpineAnimationHelper on '{}' has no skeleton", GetNode()->Name());
}

bool SpineAnimationHelper::PlayAnim(const std::string& name, float durationInSeconds, bool loop) {
  if (_skeletionGraphic == nullptr) {
    engine::Log::Error("SpineAnimationHelper on '{}' has no skeleton", GetNode()->Name());
    return false;
  }
  const engine::AnimationState* animation = _skeletionGraphic->FindAnimation(name);
  if (animation == nullptr) {
    engine::Log::Error("Animation '{}' not found on '{}'", name, GetNode()->Name());
    return false;
  }
  // Speed is clip length over wanted time: a 2 s clip asked to last 0.5 s runs at 4. Without a
  // positive duration the scale returns to 1, dropping the value of an earlier call.
  _skeletionGraphic->SetTimeScale(durationInSeconds > 0.0f ? animation->Length() / durationInSeconds : 1.0f);
  _skeletionGraphic->ClearTrack(0);
  // Parts moved by the former clip but not by the new one would otherwise stay where they were
  // left.
  _skeletionGraphic->SetToSetupPose();
  return _skeletionGraphic->SetAnimation(0, name, loop);
}

void SpineAnimationHelper::Stop() {
  if (_skeletionGraphic != nullptr) _skeletionGraphic->ClearTrack(0);
}

}  // namespace UI
