/*
 * Turns elapsed frame time into poses: each clip has a heap-allocated state holding its time and
 * enabled flag, and Update advances the enabled ones and calls their sample functions. Play
 * enables one state and disables the rest, but enabled can also be set by hand, so Update and
 * Sample handle several at once. Clips are looked up by name with a linear search, and names stay
 * unique because AddClip replaces a clip of the same name.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

std::function<void(float)> KeyframeTrack(std::vector<Keyframe> keys, float clipLength,
                                         std::function<void(float)> setter) {
  // The binary search below needs ascending times. The sort is not stable, so keys with equal
  // times end up in no guaranteed order.
  std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return [keys = std::move(keys), clipLength, setter = std::move(setter)](float normalized) {
    if (keys.empty() || !setter) return;
    const float t = normalized * clipLength;
    // These two exits leave t strictly between the first and last key, so the search below finds
    // neither begin nor end and next - 1 is valid.
    if (t <= keys.front().time) return setter(keys.front().value);
    if (t >= keys.back().time) return setter(keys.back().value);
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    // With keys 0 s = 10 and 2 s = 20, t = 0.5 gives 10 + 10 * 0.25 = 12.5.
    setter(span > 0.0f ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value);
  };
}

void AnimationState::Sample() const {
  if (!clip_.sample) return;
  float t = NormalizedTime();
  // Folds a time set by hand past the end: 2.25 becomes 0.25. Exactly 1 is kept, so the end pose
  // can still be shown.
  if (wrap == WrapMode::Loop && t > 1.0f) t -= std::floor(t);
  clip_.sample(std::clamp(t, 0.0f, 1.0f));
}

AnimationState& Animation::AddClip(AnimationClip clip) {
  for (auto& state : states_) {
    if (state->Name() == clip.name) {
      // Frees the old state, so pointers to it die here. Adding other clips leaves existing
      // pointers valid, since the vector holds only owners.
      state = std::make_unique<AnimationState>(std::move(clip));
      return *state;
    }
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(clip)));
  return *states_.back();
}

AnimationState* Animation::State(std::string_view name) {
  for (auto& state : states_) {
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

const AnimationState* Animation::State(std::string_view name) const {
  return const_cast<Animation*>(this)->State(name);
}

bool Animation::Play(std::string_view name) {
  AnimationState* chosen = State(name);
  if (chosen == nullptr) {
    Log::Warning("Animation on '{}' has no clip '{}'",
                 GetNode() != nullptr ? GetNode()->Name() : std::string(), name);
    return false;
  }
  for (auto& state : states_) {
    if (state.get() != chosen) state->enabled = false;
  }
  // Playing a clip that already runs does not restart it; only a disabled one goes back to 0.
  if (!chosen->enabled) {
    chosen->time = 0.0f;
    chosen->enabled = true;
  }
  // Poses at once, so the first pose does not wait for the next Update.
  chosen->Sample();
  return true;
}

void Animation::Stop() {
  for (auto& state : states_) {
    state->enabled = false;
    state->time = 0.0f;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = State(name)) {
    state->enabled = false;
    state->time = 0.0f;
  }
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* state = State(name)) state->time = 0.0f;
}

void Animation::Sample() {
  for (auto& state : states_) {
    if (state->enabled) state->Sample();
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = State(name);
  return state != nullptr && state->enabled;
}

bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Update() {
  const float delta = unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // Indexed because the end callback may add clips and reallocate the vector, which would break
  // iterators.
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimationState& state = *states_[i];
    if (!state.enabled) continue;
    state.time += delta * state.speed;
    const float length = state.Length();
    if (state.wrap == WrapMode::Loop) {
      // Keeps the overshoot so loops do not drift: length 1 and time 1.25 continue at 0.25.
      if (length > 0.0f && state.time >= length) state.time = std::fmod(state.time, length);
      state.Sample();
    } else if (state.time >= length) {
      state.time = length;
      state.Sample();  // the last pose exactly
      if (state.wrap == WrapMode::Once) {
        // Disabled before the callback, so the callback sees the clip as stopped and may Play it
        // again from the start.
        state.enabled = false;
        const std::string name = state.Name();  // the callback may replace the clip
        if (onEnd_) onEnd_(name);
      }
    } else {
      state.Sample();
    }
  }
}

}  // namespace engine
