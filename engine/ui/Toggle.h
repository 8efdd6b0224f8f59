// A toggle: a selectable switched on and off by clicks, showing a graphic while on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// Each click while interactable flips IsOn and raises onValueChanged with the new value. The
// check graphic (a checkmark, a knob) is enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Raised with the new value whenever it changes (also when set by code through SetIsOn).
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Sets the value; a change raises onValueChanged.
  void SetIsOn(bool value);
  // Sets the value without raising anything (restoring stored state).
  void SetIsOnWithoutNotify(bool value);
  // The graphic shown while on.
  Graphic* CheckGraphic() const { return graphic_; }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& event) override;

 private:
  void ShowGraphic();

  bool isOn_ = false;
  Graphic* graphic_ = nullptr;
};

}  // namespace engine
