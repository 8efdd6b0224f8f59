// A button: a selectable that raises onClick when clicked while interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Clicked = pressed and released over it without a drag. A button that is not interactable (its own
// flag, or a canvas group above) shows its disabled look and raises nothing.
class Button : public Selectable, public IPointerClickHandler {
 public:
  // Raised on each click.
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
