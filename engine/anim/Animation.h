// Named animation clips on a node: each clip poses what it animates from a normalised time, and the
// Animation component plays, stops, samples and reports the end of its clips.
//
//   auto* animation = shield->AddComponent<Animation>();
//   animation->AddClip({"FadeOut", 1.0f, [image](float t) { image->SetAlpha(t); }});
//   animation->State("FadeOut")->speed = 1.0f / fadeSeconds;
//   animation->SetEndCallback([this](const std::string& clip) { OnFaded(clip); });
//   animation->Play("FadeOut");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// What a clip does at its end: stop there, start again, or hold its last pose while playing.
enum class WrapMode { Once, Loop, ClampForever };

// One clip: a length in seconds (at speed 1) and a function that poses it at a normalised time.
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  std::function<void(float normalizedTime)> sample;
  WrapMode wrap = WrapMode::Once;
};

// A point of a keyframed track: a value at a time in seconds.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

// A sample function for a clip of the given length that sets a value linearly between keyframes
// (held before the first and after the last).
std::function<void(float)> KeyframeTrack(std::vector<Keyframe> keys, float clipLength,
                                         std::function<void(float)> setter);

// The play state of one clip; fields may be set by hand (speed, time, enabled, weight).
class AnimationState {
 public:
  explicit AnimationState(AnimationClip clip) : wrap(clip.wrap), clip_(std::move(clip)) {}
  const std::string& Name() const { return clip_.name; }
  // Length in seconds at speed 1.
  float Length() const { return clip_.length; }
  // Time as a fraction of the length (0 when the length is 0).
  float NormalizedTime() const { return clip_.length > 0.0f ? time / clip_.length : 0.0f; }
  void SetNormalizedTime(float t) { time = t * clip_.length; }
  // Poses the clip at its current time.
  void Sample() const;

  float speed = 1.0f;    // multiplier of the time that advances the clip
  float time = 0.0f;     // seconds into the clip
  bool enabled = false;  // playing (advanced and sampled each frame)
  float weight = 1.0f;   // kept for callers; clips are not blended
  WrapMode wrap;

 private:
  AnimationClip clip_;
};

// Plays named clips. Playing clips advance in Update by the frame time times their speed.
class Animation : public Component {
 public:
  // Adds (or replaces) a clip; returns its state.
  AnimationState& AddClip(AnimationClip clip);
  // The state of a clip, or nullptr.
  AnimationState* State(std::string_view name);
  const AnimationState* State(std::string_view name) const;
  // Plays a clip and stops the others; a clip that is not playing starts from its beginning. An
  // unknown name logs a warning and returns false.
  bool Play(std::string_view name);
  // Stops every clip, or one, and rewinds it.
  void Stop();
  void Stop(std::string_view name);
  // Rewinds a clip to its start without changing whether it plays.
  void Rewind(std::string_view name);
  // Poses every playing clip at its current time (also right after setting a time by hand).
  void Sample();
  // Whether a clip (or any clip) plays.
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const;
  // Called with the clip's name when a Once clip reaches its end (after posing its last frame).
  void SetEndCallback(std::function<void(const std::string&)> callback) { onEnd_ = std::move(callback); }
  // Advance by unscaled time (plays while the game's time is stopped).
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  void Update() override;

 private:
  std::vector<std::unique_ptr<AnimationState>> states_;
  std::function<void(const std::string&)> onEnd_;
  bool unscaled_ = false;
};

}  // namespace engine
