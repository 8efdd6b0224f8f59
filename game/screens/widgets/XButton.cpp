/*
 * Translates pointer events into handler calls, a sound and a scale animation. Clicks and presses
 * first pass acceptsInput(), while releases do not. The press look rests on two shared fields:
 * _restScale remembers the size to return to and _squeezed tells whether there is anything to
 * undo. The optional parts are checked before use, so a button lacking some of them still works.
 */
#include "game/screens/widgets/XButton.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/audio/AudioPlayer.h"

namespace UI {

int XButton::OnClicked(Handler handler) {
  return _realOnClicked.Add(std::move(handler));
}

void XButton::RemoveOnClicked(int id) {
  _realOnClicked.Remove(id);
}

void XButton::RemoveAllListeners() {
  _realOnClicked.RemoveAll();
}

void XButton::SetEnable(bool enable) {
  _isEnable = enable;
  if (_optButton != nullptr) _optButton->SetInteractable(enable);
  applyEnabledLook();
}

void XButton::SetColor(engine::Color color) {
  if (_optImage != nullptr) _optImage->SetColor(color);
}

void XButton::SetSprite(const std::string& sprite) {
  if (_optImage != nullptr) _optImage->SetSprite(sprite);
}

void XButton::SetText(const std::string& text) {
  _text = text;
  if (_optText != nullptr) _optText->SetText(text);
}

void XButton::SetSpriteForTouched(const std::string& sprite) {
  if (_optButton == nullptr) return;
  _optButton->SetTransition(engine::Transition::SpriteSwap);
  _optButton->Sprites() = engine::SpriteState{sprite, std::string()};
}

void XButton::ResetTransitionIfAny() {
  // Only a sprite swap is undone; a button using another transition keeps it.
  if (_optButton != nullptr && _optButton->GetTransition() == engine::Transition::SpriteSwap) {
    _optButton->SetTransition(engine::Transition::ColorTint);
  }
}

void XButton::Awake() {
  if (_optImage == nullptr) _optImage = GetNode()->GetComponent<engine::UiImage>();
  if (_optButton == nullptr) _optButton = GetNode()->GetComponent<engine::Button>();
  // SetEnable may have run before the engine button was found, so the stored flag is applied again
  // here.
  if (_optButton != nullptr) _optButton->SetInteractable(_isEnable);
  applyEnabledLook();
}

void XButton::OnDisable() {
  // A button hidden while held must not come back squeezed.
  if (_squeezed) {
    _pressTween.Kill();
    GetNode()->SetLocalScale(_restScale);
    _squeezed = false;
  }
}

bool XButton::acceptsInput() const {
  return _isEnable && engine::CanvasGroup::AllowsInteraction(GetNode());
}

void XButton::OnPointerClick(engine::PointerEventData& /*event*/) {
  // Input is tested once, before the handlers run, so a handler that disables the button does not
  // silence its own click sound.
  if (!acceptsInput() || _realOnClicked.Count() == 0) return;
  _realOnClicked.Invoke(this);
  if (ZZ::AudioPlayer::Instance != nullptr) {
    ZZ::AudioPlayer::Instance->PlaySound(_optAudioId.empty() ? kDefaultClickSound : _optAudioId, 1.0f);
  }
}

void XButton::OnPointerDown(engine::PointerEventData& /*event*/) {
  if (acceptsInput()) animatePress(true);
}

void XButton::OnPointerUp(engine::PointerEventData& /*event*/) {
  // Released without asking acceptsInput(), because a button disabled while held still has to
  // spring back. animatePress ignores a release when nothing is squeezed.
  animatePress(false);
}

void XButton::animatePress(bool pressed) {
  engine::Node* node = GetNode();
  if (pressed) {
    // The rest scale is read only when not yet squeezed. A second press during a hold would
    // otherwise take 0.94 as the rest size and shrink the button to about 0.88.
    if (!_squeezed) _restScale = node->Rect().localScale;
    _squeezed = true;
    _pressTween.Kill();
    _pressTween = engine::Tweens::Scale(node, _restScale * kPressedScale, kPressSeconds)
                      .SetEase(engine::Ease::OutQuad)
                      .SetUpdate(true);
  } else if (_squeezed) {
    _squeezed = false;
    _pressTween.Kill();
    _pressTween = engine::Tweens::Scale(node, _restScale, kReleaseSeconds)
                      .SetEase(engine::Ease::OutBack, 2.4f)
                      .SetUpdate(true);
  }
}

void XButton::applyEnabledLook() {
  // White stands for no dimming. Without an engine button there is no disabled tint to borrow, so
  // caption and icon keep their normal look.
  const engine::Color tint =
      _isEnable || _optButton == nullptr ? engine::Color::White() : _optButton->Colors().disabled;
  if (_optText != nullptr) _optText->SetTint(tint);
  // An icon that is also the face is left out, since this method dims only the caption and a
  // separate icon.
  if (_optIcon != nullptr && _optIcon != _optImage) _optIcon->SetTint(tint);
}

}  // namespace UI
