/*
 * Forwards a value and a colour to an engine label and remembers the value even while no label is
 * attached.
 */
#include "game/screens/widgets/XText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace UI {

void XText::SetValue(const std::string& value) {
  _value = value;
  if (_text != nullptr) _text->SetText(value);
}

void XText::SetColor(engine::Color color) {
  if (_text != nullptr) _text->SetColor(color);
}

void XText::Awake() {
  if (_text == nullptr) _text = GetNode()->GetComponent<engine::Label>();
}

}  // namespace UI
