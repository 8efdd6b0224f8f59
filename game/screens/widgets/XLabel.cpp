/*
 * Puts text into an engine label: translated keys and plain values both end in show(), which
 * applies the capitals and keeps the result for reading back.
 */
#include "game/screens/widgets/XLabel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/screens/widgets/TextCase.h"
#include "game/screens/widgets/WidgetServices.h"

namespace UI {

void XLabel::SetKey(const std::string& key) {
  _key = key;
  show(WidgetServices::GetTextByKey(key));
}

void XLabel::SetValue(const std::string& value) {
  show(value);
}

void XLabel::SetColor(engine::Color color) {
  if (_text != nullptr) _text->SetColor(color);
}

float XLabel::PreferredWidth() const {
  return _text != nullptr ? _text->PreferredWidth() : 0.0f;
}
float XLabel::PreferredHeight() const {
  return _text != nullptr ? _text->PreferredHeight() : 0.0f;
}

void XLabel::Awake() {
  if (_text == nullptr) _text = GetNode()->GetComponent<engine::Label>();
  // With an empty key nothing is shown here, so the label keeps the text it already has.
  if (!_key.empty()) show(WidgetServices::GetTextByKey(_key));
}

void XLabel::show(const std::string& text) {
  // Stored even while there is no label, so Value() does not depend on one.
  _value = _isUpcase ? ToUpperText(text) : text;
  if (_text != nullptr) _text->SetText(_value);
}

}  // namespace UI
