// The rotate button beside the tray: booster count or price, the slot markers of rotation mode and
// the first-use guide.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/views/BoardLook.h"

// The view of the rotate button. The tray controller tells it what to show.
class ButtonRotate : public engine::Component {
 public:
  // Width of the price background for three characters or fewer, and per extra character.
  static constexpr float _bgRotationCost_DefaultWidth = 130;
  static constexpr float _bgRotationCost_deltaWidthPerUnit = 40;

  // Builds the button under parent; markers go above the three slot positions (content space).
  static ButtonRotate* Create(engine::Node* parent, engine::Node* markerParent,
                              const std::array<engine::Vec2, 3>& slotPositions);

  // Redraws for the theme, the booster count, the price label and the coins.
  void Refresh(const BoardLook& look, int rotateCount, int coins);
  // Shows the booster count or the price panel.
  void UpdateUIs(int rotateCount);
  // Writes the price label ("FREE" or digits) and sizes its background.
  void SetCost(int cost);
  // The price as the label shows it ("FREE" is 0).
  int CostOnLabel() const;
  // Shows the markers of the slots that hold a block.
  void ShowAnim(const std::array<bool, 3>& showList);
  // Hides every marker.
  void HideAnim();
  // Shows the guide with its label pulsing, or hides it.
  void ShowGuide(bool show);
  // Subscribes to clicks; returns the id.
  int OnClicked(std::function<void()> handler) { return _btnRotate->onClick.AddListener(std::move(handler)); }
  // Removes every click handler.
  void RemoveAllListeners() { _btnRotate->onClick.RemoveAllListeners(); }
  // Whether the button looks disabled now.
  bool LooksDisabled() const { return _disabled; }
  // The button (its node is lifted by the onboarding pointer).
  engine::Button* Button() const { return _btnRotate; }

 private:
  engine::Button* _btnRotate = nullptr;
  engine::UiImage* _bgRotateBtn = nullptr;
  engine::UiImage* _iconRotation = nullptr;
  engine::Node* _imgRotationCost = nullptr;
  engine::UiImage* _bgRotationCost = nullptr;
  engine::Label* _lbCost = nullptr;
  engine::Node* _rotateCountPanel = nullptr;
  engine::Label* _rotateCount = nullptr;
  std::array<engine::UiImage*, 3> _animRotation{};
  engine::Node* _rotationGuide = nullptr;
  engine::Label* _lbRotationGuide = nullptr;
  bool _disabled = false;
};
