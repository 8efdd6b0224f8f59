/*
 * Mirrors a toggle's state in a knob position and a track colour. Start subscribes and then draws
 * the current state without motion; later changes arrive through the listener and are animated,
 * until OnDestroy unsubscribes.
 */
#include "game/screens/widgets/SwitchLook.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/screens/widgets/ColorBlend.h"

namespace UI {

void SwitchLook::Start() {
  if (toggle == nullptr) return;
  _listener = toggle->onValueChanged.AddListener([this](bool on) { show(on, true); });
  show(toggle->IsOn(), false);
}

void SwitchLook::OnDestroy() {
  if (toggle != nullptr && _listener != 0) toggle->onValueChanged.RemoveListener(_listener);
  _listener = 0;
}

void SwitchLook::show(bool on, bool animated) {
  const engine::Vec2 to{on ? travel : -travel, 0.0f};
  const engine::Color colour = on ? onColor : offColor;
  // Ending the running tweens first keeps an older glide from overwriting the new target after a
  // quick second flip.
  _knobTween.Kill();
  _trackTween.Kill();
  // A switch that is inactive in the hierarchy jumps straight to its final look.
  if (!animated || !GetNode()->ActiveInHierarchy()) {
    if (knob != nullptr) knob->SetAnchoredPosition(to);
    if (track != nullptr) track->SetColor(colour);
    return;
  }
  if (knob != nullptr) {
    _knobTween = engine::Tweens::MoveAnchored(knob, to, kGlideSeconds)
                     .SetEase(engine::Ease::OutBack, 1.2f)
                     .SetUpdate(true);
  }
  _trackTween = BlendColor(track, colour, kGlideSeconds);
}

}  // namespace UI
