/*
 * Adds a hold state on top of the press look, with release and disabling both ending in endHold().
 */
#include "game/screens/widgets/XHoldableButton.h"

namespace UI {

void XHoldableButton::OnPointerDown(engine::PointerEventData& event) {
  XButton::OnPointerDown(event);
  if (!acceptsInput()) return;
  _holding = true;
  OnHold.Invoke(true);
}

void XHoldableButton::OnPointerUp(engine::PointerEventData& event) {
  XButton::OnPointerUp(event);
  endHold();
}

void XHoldableButton::OnDisable() {
  XButton::OnDisable();
  endHold();
}

void XHoldableButton::endHold() {
  if (!_holding) return;
  // Cleared before the event, so a listener that hides the button in response cannot cause a
  // second OnHold(false) through OnDisable.
  _holding = false;
  OnHold.Invoke(false);
}

}  // namespace UI
