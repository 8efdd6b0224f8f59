/*
 * Edits a UTF-8 string with a caret counted in characters, and mirrors it into a text label, a
 * placeholder label and a caret image. Gaining selection sets the focus and asks the host for text
 * input; typed batches then reach OnTextInput, which edits, calls Refresh and raises the change
 * event. Enter, disabling or DeactivateInputField leads to OnDeselect, which drops the focus and
 * raises onEndEdit. Changes to the string, caret or focus must be followed by Refresh, as the
 * children hold no state of their own.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters.
bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CountCharacters(std::string_view s) {
  int n = 0;
  for (char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The first `characters` characters of a UTF-8 text.
std::string_view Prefix(std::string_view s, int characters) {
  size_t i = 0;
  int seen = 0;
  while (i < s.size()) {
    if (!IsContinuation(s[i])) {
      // Stopping at the next lead byte keeps the last character whole: one character of "éa" gives
      // 2 bytes. A negative count never matches and would return the whole text.
      if (seen == characters) break;
      ++seen;
    }
    ++i;
  }
  return s.substr(0, i);
}

// Caret blink half-period in seconds.
constexpr float kBlink = 0.53f;

}  // namespace

InputField* InputField::Create(Node* node, float fontSize, std::string_view placeholderText) {
  auto* field = node->AddComponent<InputField>();
  auto makeLabel = [&](const char* name, Color color) {
    Node* n = node->CreateChild(name);
    n->StretchToParent();
    n->Rect().sizeDelta = {-2.0f * fontSize * 0.5f, 0.0f};  // an inset on the left and right
    auto* label = n->AddComponent<Label>("", fontSize, color);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetHorizontalOverflow(HorizontalOverflow::Overflow);
    return label;
  };
  field->textLabel_ = makeLabel("Text", Color{0.15f, 0.17f, 0.25f, 1.0f});
  field->placeholder_ = makeLabel("Placeholder", Color{0.15f, 0.17f, 0.25f, 0.45f});
  field->placeholder_->SetText(placeholderText);
  Node* caret = node->CreateChild("Caret");
  caret->SetSize({std::max(2.0f, fontSize * 0.07f), fontSize * 1.1f});
  field->caret_ = caret->AddComponent<UiImage>("", Color{0.15f, 0.17f, 0.25f, 1.0f});
  // Keeps the caret from taking pointer hits meant for the field.
  field->caret_->SetRaycastTarget(false);
  field->Refresh();
  return field;
}

int InputField::Characters() const {
  return CountCharacters(text_);
}

size_t InputField::ByteOf(int character) const {
  return Prefix(text_, character).size();
}

void InputField::SetCharacterLimit(int limit) {
  limit_ = std::max(0, limit);
  // Shortening goes through SetText, so listeners hear about the cut.
  if (limit_ > 0 && Characters() > limit_) SetText(Prefix(text_, limit_));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // A new string is built before the assignment because the view may point into text_ itself, as
  // it does from SetCharacterLimit.
  text_ = limit_ > 0 ? std::string(Prefix(text, limit_)) : std::string(text);
  caret_pos_ = std::min(caret_pos_, Characters());
  // While focused the caret stays where it was, clamped to the new length; otherwise it goes to
  // the end.
  if (!focused_) caret_pos_ = Characters();
  Refresh();
}

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (EventSystem* system = EventSystem::Current()) system->SetSelected(GetNode());
}

void InputField::DeactivateInputField() {
  EventSystem* system = EventSystem::Current();
  // The selection is cleared through the event system when this field holds it. The direct
  // OnDeselect covers a focused field that is not the current selection, or a missing event
  // system.
  if (system != nullptr && system->Selected() == GetNode()) {
    system->SetSelected(nullptr);
  } else if (focused_) {
    OnDeselect();
  }
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsInteractable() && !focused_) ActivateInputField();
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  caret_pos_ = Characters();
  blink_ = 0.0f;
  Input::SetTextInputWanted(true);
  Refresh();
}

void InputField::OnDeselect() {
  // With focused_ cleared before the event is raised, a repeated or nested call returns here, so
  // onEndEdit is raised once per edit.
  if (!focused_) return;
  focused_ = false;
  Input::SetTextInputWanted(false);
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

// Typed text is applied before the keys, since the two arrive as separate lists with no order
// between them.
void InputField::OnTextInput(const std::string& typed, const std::vector<EditKey>& keys) {
  if (!focused_ || !IsInteractable()) return;
  const std::string before = text_;
  bool ended = false;
  if (!typed.empty()) {
    std::string insert;
    for (char c : typed) {
      // Dropping line breaks and tabs keeps the text on one line. Testing single bytes works
      // because these values never occur inside a multi-byte character.
      if (c != '\n' && c != '\r' && c != '\t') insert.push_back(c);
    }
    // Only the room left is filled: with a limit of 5 and 3 characters present, typing "abcd"
    // inserts "ab".
    if (limit_ > 0) insert = std::string(Prefix(insert, std::max(0, limit_ - Characters())));
    text_.insert(ByteOf(caret_pos_), insert);
    caret_pos_ += CountCharacters(insert);
  }
  for (EditKey key : keys) {
    switch (key) {
      case EditKey::Backspace:
        if (caret_pos_ > 0) {
          // Erases all bytes of the character before the caret: in "aé" with the caret at 2, from
          // is 1 and two bytes go.
          const size_t from = ByteOf(caret_pos_ - 1);
          text_.erase(from, ByteOf(caret_pos_) - from);
          --caret_pos_;
        }
        break;
      case EditKey::Delete:
        if (caret_pos_ < Characters()) {
          const size_t from = ByteOf(caret_pos_);
          text_.erase(from, ByteOf(caret_pos_ + 1) - from);
        }
        break;
      case EditKey::Left:
        caret_pos_ = std::max(0, caret_pos_ - 1);
        break;
      case EditKey::Right:
        caret_pos_ = std::min(Characters(), caret_pos_ + 1);
        break;
      case EditKey::Home:
        caret_pos_ = 0;
        break;
      case EditKey::End:
        caret_pos_ = Characters();
        break;
      case EditKey::Enter:
        // Enter only sets a flag, so later keys in the batch still apply and onValueChanged comes
        // before onEndEdit.
        ended = true;
        break;
    }
  }
  blink_ = 0.0f;
  Refresh();
  // Raised at most once per batch, and not when the edits cancel out.
  if (text_ != before) onValueChanged.Invoke(text_);
  if (ended) DeactivateInputField();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_ || caret_ == nullptr) return;
  blink_ += Time::UnscaledDeltaTime();
  // Shown for the first 0.53 s of each 1.06 s cycle: hidden at 0.6, shown again at 1.1. Setting
  // blink_ to 0 therefore makes the caret visible at once.
  const bool visible = std::fmod(blink_, 2.0f * kBlink) < kBlink;
  if (caret_->Enabled() != visible) caret_->SetEnabled(visible);
}

void InputField::Refresh() {
  if (textLabel_ != nullptr) {
    textLabel_->SetText(text_);
    textLabel_->SetEnabled(!text_.empty());
  }
  if (placeholder_ != nullptr) placeholder_->SetEnabled(text_.empty());
  if (caret_ == nullptr) return;
  caret_->SetEnabled(focused_);
  if (!focused_ || textLabel_ == nullptr) return;
  // The caret sits after the text before it, measured as the label draws it.
  const float ppu = CanvasSpace::PixelsPerUnit();
  // Rounds as Label::PixelSize does, so the measured width matches the glyphs; dividing by ppu
  // returns it to canvas units.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(textLabel_->FontSize() * ppu)));
  const float before =
      static_cast<float>(Fonts::LineWidth(textLabel_->Font(), pixelSize, Prefix(text_, caret_pos_))) / ppu;
  const Node* labelNode = textLabel_->GetNode();
  const Rect area = labelNode->LocalRect();
  // The label's left middle in its parent's space, which is also the caret's parent when Create
  // built the children.
  const Vec2 leftMiddle = labelNode->LocalPosition() + Vec2{area.x, area.y + area.h * 0.5f};
  Node* caretNode = caret_->GetNode();
  caretNode->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  caretNode->SetLocalPosition(leftMiddle + Vec2{before + 2.0f, 0.0f});
}

}  // namespace engine
