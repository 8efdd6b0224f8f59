// A one-line text input: selected by a tap, fed by the host's text input, edited with a caret.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Label;
class UiImage;

// Shows its text in a label, or the placeholder label while the text is empty. Tapping it selects it
// (the host then opens its text input: the on-screen keyboard on a phone); typed text is inserted
// at the caret, Backspace / Delete / arrows / Home / End edit, Enter or a tap elsewhere ends the edit.
// Texts are UTF-8; the character limit counts characters, not bytes (0: no limit).
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
 public:
  // Raised with the text after every change made by typing or by SetText.
  UiEvent<const std::string&> onValueChanged;
  // Raised with the text when an edit ends (Enter, deselection).
  UiEvent<const std::string&> onEndEdit;

  // Builds the usual children: "Text" and "Placeholder" labels (left aligned, inset) and a
  // "Caret". Returns the new field.
  static InputField* Create(Node* node, float fontSize, std::string_view placeholder);

  const std::string& Text() const { return text_; }
  // Replaces the text (cut to the limit); raises onValueChanged when it changed.
  void SetText(std::string_view text);
  // Replaces the text without raising anything.
  void SetTextWithoutNotify(std::string_view text);
  int CharacterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);

  Label* TextComponent() const { return textLabel_; }
  void SetTextComponent(Label* label) {
    textLabel_ = label;
    Refresh();
  }
  Label* Placeholder() const { return placeholder_; }
  void SetPlaceholder(Label* label) {
    placeholder_ = label;
    Refresh();
  }
  UiImage* Caret() const { return caret_; }
  void SetCaret(UiImage* caret) {
    caret_ = caret;
    Refresh();
  }

  // Whether it is selected for typing.
  bool IsFocused() const { return focused_; }
  // Caret position in characters from the start.
  int CaretPosition() const { return caret_pos_; }
  // Selects it through the event system (typing goes here), or ends the edit.
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& text, const std::vector<EditKey>& keys) override;
  void Update() override;
  void OnDisable() override;

 private:
  // Shows text or placeholder and places the caret.
  void Refresh();
  // Byte offset of a character index.
  size_t ByteOf(int character) const;
  int Characters() const;

  std::string text_;
  int limit_ = 0;
  Label* textLabel_ = nullptr;
  Label* placeholder_ = nullptr;
  UiImage* caret_ = nullptr;
  bool focused_ = false;
  int caret_pos_ = 0;
  float blink_ = 0.0f;
};

}  // namespace engine
