// The base of elements the player presses: interactable state and its look (tint or sprite swap).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// How a selectable shows its state on its target graphic.
enum class Transition { None, ColorTint, SpriteSwap };

// The tint colours of the states (multiplied into the target graphic's colour).
struct ColorBlock {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // seconds of unscaled time for a tint change
};

// Sprites shown by sprite swap (resource names; empty keeps the image's own sprite).
struct SpriteState {
  std::string pressedSprite;
  std::string disabledSprite;
};

// An element with normal, pressed and disabled states. It is interactable when its own flag is on
// and no canvas group above turns interaction off; a disabled one ignores the pointer.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // The visible state.
  enum class State { Normal, Pressed, Disabled };

  // The own interactable flag.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Whether it reacts now: enabled, active, its own flag, and the canvas groups above allow it.
  bool IsInteractable() const;

  // The graphic that shows the state (usually the image on the same node).
  Graphic* TargetGraphic() const { return target_; }
  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition) { transition_ = transition; }
  ColorBlock& Colors() { return colors_; }
  SpriteState& Sprites() { return sprites_; }

  // The state shown now.
  State CurrentState() const { return shown_; }
  // Whether the pointer holds it down.
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  State Evaluate() const;
  // Shows a state on the target; instant skips the tint fade.
  void Show(State state, bool instant);

  bool interactable_ = true;
  Graphic* target_ = nullptr;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState sprites_;
  bool pressed_ = false;
  State shown_ = State::Normal;
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeElapsed_ = 0.0f;
  float fadeLength_ = 0.0f;
};

}  // namespace engine
