/*
 * Swaps a placeholder's text out on select and back on deselect, with _cleared making sure that a
 * repeated select cannot store the already emptied text as the original.
 */
#include "game/screens/widgets/XInput.h"

#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

void XInput::Awake() {
  if (Placeholder != nullptr) return;
  if (auto* field = GetNode()->GetComponent<engine::InputField>()) Placeholder = field->Placeholder();
}

void XInput::OnSelect() {
  if (Placeholder == nullptr || _cleared) return;
  _originalText = Placeholder->Text();
  Placeholder->SetText("");
  _cleared = true;
}

void XInput::OnDeselect() {
  if (Placeholder == nullptr || !_cleared) return;
  Placeholder->SetText(_originalText);
  _cleared = false;
}
