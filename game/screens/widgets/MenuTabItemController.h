// One tab of a tab bar: a centre image and a title coloured for the active or inactive state,
// and a notification badge.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace UI {

// The look of one tab. Becoming active blends to the active colours and gives the centre image
// a short pop; becoming inactive blends back. One frame after being enabled it sets the centre
// image's width to kCenterWidth (the layout has settled by then).
class MenuTabItemController : public engine::Component {
 public:
  // Width given to the centre image one frame after enabling.
  static constexpr float kCenterWidth = 300.0f;
  // Seconds of the colour blend and of the pop.
  static constexpr float kBlendSeconds = 0.15f;
  static constexpr float kPopSeconds = 0.25f;

  // --- parts set in the scene ---
  engine::UiImage* _centerImg = nullptr;                   // the tab's centre image
  engine::Label* _tabTitle = nullptr;                      // the title
  engine::Color _activeSprite = engine::Color::White();    // centre image colour when active
  engine::Color _deactiveSprite{1.0f, 1.0f, 1.0f, 0.45f};  // centre image colour when inactive
  engine::Color _activeTextColor = engine::Color::White();
  engine::Color _deactiveTextColor{1.0f, 1.0f, 1.0f, 0.6f};
  engine::Node* _notification = nullptr;  // badge object (may be none)

  // Shows the active or the inactive colours (animated when shown on screen and asked).
  void ShowActive(bool active, bool animated = true);
  // Whether it shows the active colours.
  bool IsActive() const { return _active; }

  void OnEnable() override;

 private:
  engine::Routine widenNextFrame();

  bool _active = false;
  engine::Tween _imageBlend;
  engine::Tween _titleBlend;
  engine::Tween _pop;
};

}  // namespace UI
