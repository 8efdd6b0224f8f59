/*
 * Derives the visible state from the pressed flag, the interactable flag and the canvas groups,
 * and shows it on the target graphic. Pointer events show a change at once, while Update compares
 * the state with the shown one each time, so setters and groups need not notify anything. Show
 * starts a tint fade and Update carries it on.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  Show(Evaluate(), false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared without asking IsInteractable, so an element disabled while held does not stay
  // pressed.
  pressed_ = false;
  Show(Evaluate(), false);
}

void Selectable::Awake() {
  // A target assigned before Awake is kept.
  if (target_ == nullptr) target_ = GetNode()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  Show(Evaluate(), true);
}

void Selectable::OnDisable() {
  // A release may not arrive while disabled, so the press is dropped here; the instant change
  // needs no later Update to finish it.
  pressed_ = false;
  Show(State::Normal, true);
}

Selectable::State Selectable::Evaluate() const {
  // Disabled wins over pressed, but pressed_ survives, so an element allowed again while still
  // held shows Pressed.
  if (!interactable_ || !CanvasGroup::AllowsInteraction(GetNode())) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::Update() {
  const State now = Evaluate();
  if (now != shown_) Show(now, false);
  // A fadeLength_ of zero means no fade is running.
  if (fadeLength_ > 0.0f && target_ != nullptr) {
    fadeElapsed_ += Time::UnscaledDeltaTime();
    const float t = std::min(1.0f, fadeElapsed_ / fadeLength_);
    target_->SetTint(fadeFrom_.Lerp(fadeTo_, t));
    if (t >= 1.0f) fadeLength_ = 0.0f;
  }
}

void Selectable::Show(State state, bool instant) {
  shown_ = state;
  if (target_ == nullptr) return;
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      const Color to = state == State::Pressed    ? colors_.pressed
                       : state == State::Disabled ? colors_.disabled
                                                  : colors_.normal;
      if (instant || colors_.fadeDuration <= 0.0f) {
        target_->SetTint(to);
        fadeLength_ = 0.0f;
      } else {
        // Starting from the present tint lets a fade interrupted halfway turn round without a
        // visible jump.
        fadeFrom_ = target_->Tint();
        fadeTo_ = to;
        fadeElapsed_ = 0.0f;
        fadeLength_ = colors_.fadeDuration;
      }
      break;
    }
    case Transition::SpriteSwap:
      if (auto* image = dynamic_cast<UiImage*>(target_)) {
        image->SetOverrideSprite(state == State::Pressed    ? sprites_.pressedSprite
                                 : state == State::Disabled ? sprites_.disabledSprite
                                                            : std::string());
      }
      break;
  }
}

}  // namespace engine
