// The base of everything the UI draws: a colour, an opacity and whether it takes pointer hits.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class UiDrawContext;
struct UiWalkState;

// A visible element drawn in its node's rectangle. Its final colour is its own colour times the tint
// a button gives it (pressed, disabled) with the alpha of the canvas groups above multiplied in.
class Graphic : public UiComponent {
 public:
  Graphic() : UiComponent(UiKind::Graphic) {}

  // The own colour (straight alpha).
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // The own opacity (the colour's alpha).
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // The tint a selectable gives it (white by default).
  const Color& Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  // Whether the pointer can hit it (hits fall through when false).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // The colour to draw with under canvas groups of the given alpha.
  Color DrawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
  }
  // Whether a canvas point lies on it (default: inside the node's rectangle, rotation and scale
  // included).
  virtual bool HitTest(Vec2 canvasPoint) const;
  // Draws it with the node's world transform; called by the draw system in drawing order.
  virtual void Draw(UiDrawContext& context, const UiWalkState& state) = 0;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
