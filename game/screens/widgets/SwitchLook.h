// The moving look of an on / off switch: the knob glides and the track changes colour.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Toggle;
class UiImage;
}  // namespace engine

namespace UI {

// Listens to an engine toggle directly (not through XToggle's handlers, which screens clear when
// hidden) and moves the knob to its side and the track to its colour.
class SwitchLook : public engine::Component {
 public:
  // Seconds of the knob's glide.
  static constexpr float kGlideSeconds = 0.18f;

  engine::Toggle* toggle = nullptr;  // the toggle followed
  engine::UiImage* track = nullptr;  // the pill behind the knob
  engine::Node* knob = nullptr;      // moved between the ends
  engine::Color onColor = engine::Color::White();
  engine::Color offColor = engine::Color::White();
  float travel = 0.0f;  // the knob's x offset from the centre at either end

  void Start() override;
  void OnDestroy() override;

 private:
  void show(bool on, bool animated);

  int _listener = 0;
  engine::Tween _knobTween;
  engine::Tween _trackTween;
};

}  // namespace UI
