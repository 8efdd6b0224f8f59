/*
 * Moves one bound float along a named clip: Play poses the clip's start, each Update advances and
 * poses it again, and at clip time 1 it stops and runs its end callback.
 */
#include "game/app/scenes/ShieldFader.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ZZ {

int ShieldFader::Index(const std::string& name) const {
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void ShieldFader::Apply(const Clip& clip, float time) {
  const float t = std::clamp(time, 0.0f, 1.0f);
  const float eased = t * t * (3.0f - 2.0f * t);  // smoothstep: no visible jolt at either end
  *value_ = clip.from + (clip.to - clip.from) * eased;
}

void ShieldFader::Sample(const std::string& name, float time) {
  const int index = Index(name);
  if (index >= 0) Apply(clips_[static_cast<size_t>(index)], time);
}

void ShieldFader::Play(const std::string& name, float speed) {
  // An unknown name gives -1, which ends the running clip and leaves the value where it was.
  playing_ = Index(name);
  time_ = 0.0f;
  speed_ = speed;
  if (playing_ >= 0) Apply(clips_[static_cast<size_t>(playing_)], 0.0f);
}

void ShieldFader::Update() {
  if (playing_ < 0) return;
  // At speed 4, a frame of 0.05 s adds 0.2, so the clip lasts 0.25 s.
  time_ += engine::Time::UnscaledDeltaTime() * speed_;
  const Clip& clip = clips_[static_cast<size_t>(playing_)];
  Apply(clip, time_);
  if (time_ < 1.0f) return;
  // Cleared before the callback, so that a Play made inside onEnd stays in force.
  playing_ = -1;
  if (clip.onEnd) clip.onEnd();
}

}  // namespace ZZ
