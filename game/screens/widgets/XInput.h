// Clears an input field's placeholder while the player types in it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Label;
}

// Sits next to an engine input field: when the field is selected the placeholder text is put
// aside and cleared, so it does not show behind the caret; when deselected it comes back.
class XInput : public engine::Component, public engine::ISelectHandler, public engine::IDeselectHandler {
 public:
  engine::Label* Placeholder = nullptr;  // the placeholder label (defaults to the field's own)

  void Awake() override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  std::string _originalText;
  bool _cleared = false;  // the placeholder is put aside
};
