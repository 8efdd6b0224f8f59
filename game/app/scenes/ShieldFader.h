// Plays the shield's two opacity clips ("FadeIn", "FadeOut") by name, with a speed and end events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ZZ {

// A small named-clip player for one float (the shield's opacity). Clips last one second of clip
// time; the speed stretches them (speed 1 / fade time makes a clip last the fade time). Clips run
// on unscaled time so that a stopped game clock never freezes a fade.
class ShieldFader : public engine::Component {
 public:
  // One clip: the value moves from `from` to `to` with an ease-in-out curve; onEnd runs at the end.
  struct Clip {
    std::string name;
    float from = 0.0f;
    float to = 1.0f;
    std::function<void()> onEnd;
  };

  // Binds the animated value.
  explicit ShieldFader(float* value) : value_(value) {}
  // Adds a clip.
  void AddClip(Clip clip) { clips_.push_back(std::move(clip)); }
  // Poses a clip at a time (0..1) without playing it.
  void Sample(const std::string& name, float time);
  // Plays a clip from its start at a speed; a playing clip is replaced.
  void Play(const std::string& name, float speed);
  // Stops without an end event.
  void Stop() { playing_ = -1; }
  // Whether a clip is playing.
  bool IsPlaying() const { return playing_ >= 0; }
  // Advances the playing clip.
  void Update() override;

 private:
  int Index(const std::string& name) const;
  void Apply(const Clip& clip, float time);

  float* value_;
  std::vector<Clip> clips_;
  int playing_ = -1;
  float time_ = 0.0f;
  float speed_ = 1.0f;
};

}  // namespace ZZ
