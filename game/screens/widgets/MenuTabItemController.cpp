/*
 * Recolours a tab and pops its image through tweens that it keeps, so each new state can stop the
 * blends of the last one before starting its own.
 */
#include "game/screens/widgets/MenuTabItemController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/widgets/ColorBlend.h"

namespace UI {

void MenuTabItemController::ShowActive(bool active, bool animated) {
  const bool became = active && !_active;
  _active = active;
  const bool visible = animated && GetNode() != nullptr && GetNode()->ActiveInHierarchy();
  _imageBlend.Kill();
  _titleBlend.Kill();
  const float seconds = visible ? kBlendSeconds : 0.0f;
  _imageBlend = BlendColor(_centerImg, active ? _activeSprite : _deactiveSprite, seconds);
  _titleBlend = BlendColor(_tabTitle, active ? _activeTextColor : _deactiveTextColor, seconds);
  // Only a change from inactive to active pops, so marking the same tab again just restarts its
  // blends.
  if (became && visible && _centerImg != nullptr) {
    engine::Node* node = _centerImg->GetNode();
    _pop.Kill();
    // Shrinks first; the OutBack ease then overshoots full size and settles at 1.
    node->SetLocalScale({0.88f, 0.88f});
    _pop =
        engine::Tweens::Scale(node, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack, 2.2f).SetUpdate(true);
  }
}

void MenuTabItemController::OnEnable() {
  StartRoutine(widenNextFrame());
}

engine::Routine MenuTabItemController::widenNextFrame() {
  co_await engine::NextFrame();
  if (_centerImg != nullptr) {
    engine::Node* node = _centerImg->GetNode();
    node->SetSize({kCenterWidth, node->Rect().sizeDelta.y});
  }
}

}  // namespace UI
