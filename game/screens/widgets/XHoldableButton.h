// A button that also reports being held down and let go.
#pragma once

#include "engine/ui/UiEvent.h"
#include "game/screens/widgets/XButton.h"

namespace UI {

// An XButton that raises OnHold(true) when pressed down and OnHold(false) when released (wherever
// the pointer is then, or when the press is lost). Taps still click. A disabled button raises no
// hold; a hold that began is always ended, so a listener is never left holding.
class XHoldableButton : public XButton {
 public:
  // Raised with true on press and false on release.
  engine::UiEvent<bool> OnHold;

  // Whether a raised hold has not ended yet.
  bool IsHolding() const { return _holding; }

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnDisable() override;

 private:
  void endHold();

  bool _holding = false;
};

}  // namespace UI
