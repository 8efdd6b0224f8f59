// The spotlight pointer over the rotate button that the rotate suggestion shows once.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

// A dark backdrop over the screen with the rotate button lifted above it and a pointing hand.
// Taps are ignored until the backdrop has faded in; then a tap anywhere hides it.
class RotateOnboarding : public engine::Component, public engine::IPointerClickHandler {
 public:
  // Builds the pointer on its own canvas under parent, aimed at target (the rotate button).
  static RotateOnboarding* Create(engine::Node* parent, engine::Node* target);

  // Runs when the pointer is tapped once it is ready.
  std::function<void()> OnClicked;

  // Marks it activated (for good) and shows it: backdrop in after 1.2 s over 1.1 s, then the target
  // lifted and highlighted.
  void Active();
  // Lowers the target and hides pointer and highlight.
  void Hide();
  // Whether it is showing.
  bool IsActive() const;
  // Whether it has ever been activated.
  bool WasActivated() const { return _activated; }

  void OnPointerClick(engine::PointerEventData& event) override;

 private:
  // The rotate button.
  engine::Node* _target = nullptr;
  // The darkening backdrop.
  engine::UiImage* _backdrop = nullptr;
  // The pointing hand and ring around the target.
  engine::Node* _highlight = nullptr;
  // The canvas that lifts the target while shown.
  engine::Canvas* _lift = nullptr;
  // Ever activated.
  bool _activated = false;
  // Ready for taps.
  bool _ready = false;
};
