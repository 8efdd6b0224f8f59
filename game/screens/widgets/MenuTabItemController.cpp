#include "game/screens/widgets/MenuTabItemController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace UI {

void MenuTabItemController::ShowActive(bool active, bool animated) {
  const bool became = active && !_active;
  _active = active;
  const bool visible = animated && GetNode() != nullptr && GetNode()->ActiveInHierarchy();
  _imageBlend.Kill();
  _titleBlend.Kill();
  if (_centerImg != nullptr) {
    const engine::Color to = active ? _activeSprite : _deactiveSprite;
    if (visible) {
      engine::UiImage* image = _centerImg;
      _imageBlend = engine::Tweens::To(
                        image->GetNode(), [image] { return image->GetColor(); },
                        [image](engine::Color c) { image->SetColor(c); }, to, kBlendSeconds)
                        .SetUpdate(true);
    } else {
      _centerImg->SetColor(to);
    }
  }
  if (_tabTitle != nullptr) {
    const engine::Color to = active ? _activeTextColor : _deactiveTextColor;
    if (visible) {
      engine::Label* title = _tabTitle;
      _titleBlend = engine::Tweens::To(
                        title->GetNode(), [title] { return title->GetColor(); },
                        [title](engine::Color c) { title->SetColor(c); }, to, kBlendSeconds)
                        .SetUpdate(true);
    } else {
      _tabTitle->SetColor(to);
    }
  }
  if (became && visible && _centerImg != nullptr) {
    engine::Node* node = _centerImg->GetNode();
    _pop.Kill();
    node->SetLocalScale({0.88f, 0.88f});
    _pop = engine::Tweens::Scale(node, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack, 2.2f).SetUpdate(true);
  }
}

void MenuTabItemController::OnEnable() { StartRoutine(widenNextFrame()); }

engine::Routine MenuTabItemController::widenNextFrame() {
  co_await engine::NextFrame();
  if (_centerImg != nullptr) {
    engine::Node* node = _centerImg->GetNode();
    node->SetSize({kCenterWidth, node->Rect().sizeDelta.y});
  }
}

}  // namespace UI
