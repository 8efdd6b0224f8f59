/*
 * Drives one engine Animation by the name of the clip last started. SetAnimation clears the old
 * clip, prepares the new clip's state and plays it, while SetTimeScale, ClearTrack and
 * CurrentAnimation reach the running clip through that stored name. The name outlives a one-shot
 * clip that has ended, so CurrentAnimation also asks the engine whether it is still playing.
 */
#include "game/screens/widgets/SkeletonGraphic.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace UI {

engine::Animation* SkeletonGraphic::Clips() {
  // Only a successful lookup is kept, so a failed one is tried again on the next call.
  if (_clips == nullptr && GetNode() != nullptr) _clips = GetNode()->GetComponent<engine::Animation>();
  return _clips;
}

const engine::AnimationState* SkeletonGraphic::FindAnimation(std::string_view name) {
  engine::Animation* clips = Clips();
  return clips != nullptr ? clips->State(name) : nullptr;
}

void SkeletonGraphic::SetTimeScale(float scale) {
  _timeScale = scale;
  if (engine::Animation* clips = Clips(); clips != nullptr && !_current.empty()) {
    if (engine::AnimationState* state = clips->State(_current)) state->speed = scale;
  }
}

void SkeletonGraphic::ClearTrack(int track) {
  if (track != 0) return;
  if (engine::Animation* clips = Clips(); clips != nullptr && !_current.empty()) clips->Stop(_current);
  _current.clear();
}

void SkeletonGraphic::SetToSetupPose() {
  if (_setupPose) _setupPose();
}

bool SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
  if (track != 0) {
    engine::Log::Warning("Skeleton on '{}' has only track 0", GetNode()->Name());
    return false;
  }
  engine::Animation* clips = Clips();
  engine::AnimationState* state = clips != nullptr ? clips->State(name) : nullptr;
  if (state == nullptr) return false;
  ClearTrack(0);
  state->wrap = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
  // SetTimeScale writes only to the clip current at that moment, so a newly started clip has to
  // take over the stored scale here.
  state->speed = _timeScale;
  _current = std::string(name);
  return clips->Play(name);
}

std::string SkeletonGraphic::CurrentAnimation() const {
  if (_clips == nullptr || _current.empty() || !_clips->IsPlaying(_current)) return std::string();
  return _current;
}

}  // namespace UI
