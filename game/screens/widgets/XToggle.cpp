/*
 * Keeps an icon, a list of handlers and an engine toggle in step with one on/off value. Changes
 * reported by the engine toggle and calls to SetIsOn both end in onChange, which stores the value
 * before it updates the icon and calls the handlers. Awake attaches the listener and OnDestroy
 * detaches it.
 */
#include "game/screens/widgets/XToggle.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/app/audio/AudioPlayer.h"
#include "game/screens/widgets/XButton.h"

namespace UI {

int XToggle::OnChange(Handler handler) {
  return _realOnChanged.Add(std::move(handler));
}

void XToggle::RemoveOnChange(int id) {
  _realOnChanged.Remove(id);
}

void XToggle::RemoveAllListeners() {
  _realOnChanged.RemoveAll();
}

void XToggle::SetIsOn(bool value) {
  if (value == _isOn) return;
  // If the engine toggle reports this change, the listener has already stored the value, so the
  // onChange below sees no flip and does not pop again.
  if (_toggle != nullptr) _toggle->SetIsOn(value);
  onChange(value, false);
}

void XToggle::SetColor(engine::Color color) {
  if (_optImage != nullptr) _optImage->SetColor(color);
}

void XToggle::UpdateSprites(const std::string& on, const std::string& off) {
  _spriteOn = on;
  _spriteOff = off;
  showSprite();
}

void XToggle::Awake() {
  if (_toggle == nullptr) _toggle = GetNode()->GetComponent<engine::Toggle>();
  if (_toggle != nullptr) {
    _toggleListener = _toggle->onValueChanged.AddListener([this](bool value) { onChange(value, true); });
    // Copied directly instead of through onChange, so taking over the starting value calls no
    // handlers and plays no sound.
    _isOn = _toggle->IsOn();
  }
  showSprite();
}

void XToggle::OnDestroy() {
  // The engine toggle may sit on another object that outlives this one.
  if (_toggle != nullptr && _toggleListener != 0) _toggle->onValueChanged.RemoveListener(_toggleListener);
  _toggleListener = 0;
}

void XToggle::onChange(bool value, bool playSound) {
  const bool flipped = value != _isOn;
  _isOn = value;
  showSprite();
  if (flipped) pop();
  _realOnChanged.Invoke(value);
  if (playSound && ZZ::AudioPlayer::Instance != nullptr) {
    ZZ::AudioPlayer::Instance->PlaySound(XButton::kDefaultClickSound, 1.0f);
  }
}

void XToggle::showSprite() {
  if (_icon == nullptr) return;
  _icon->SetSprite(_isOn ? _spriteOn : _spriteOff);
  if (_enablePixelPerfect && !_icon->Sprite().empty()) _icon->SetNativeSize();
}

void XToggle::pop() {
  if (_icon == nullptr || !_icon->GetNode()->ActiveInHierarchy()) return;
  engine::Node* node = _icon->GetNode();
  // Stops a pop still running, so a quick second flip starts again at 0.82 instead of two tweens
  // changing the same scale.
  engine::Tweens::KillAll(node);
  node->SetLocalScale({0.82f, 0.82f});
  engine::Tweens::Scale(node, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack, 2.6f).SetUpdate(true);
}

}  // namespace UI
