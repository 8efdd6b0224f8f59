// The look and motion shared by the game screen's popups: a rounded card that pops in.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/scenes/SceneAnimation.h"
#include "game/gameplay/views/BoardLook.h"

namespace Scenes::Popups {

// Pops the card in with an overshoot and lets it shrink away on hide.
class PopupPopAnimation : public ZZ::SceneAnimation {
 public:
  // Animates the given card node (the rest of the popup is the stack's dark shield).
  explicit PopupPopAnimation(engine::Node* card) : _card(card) {}
  void HideBeforeShowing() override;
  void Show(bool hasAnimation) override;
  void Hide(bool hasAnimation) override;

 private:
  engine::Node* _card;
};

// Builds cards and their parts.
struct PopupCard {
  // A card of the given size under root, with a title ribbon; attaches the pop animation.
  static engine::Node* Create(ZZ::Controller* controller, engine::Vec2 size, const std::string& title);
  // A wide rounded button with a caption (and an icon when given).
  static engine::Button* WideButton(engine::Node* parent, const std::string& name, const std::string& caption,
                                    engine::Color colour, engine::Vec2 size, engine::Vec2 position,
                                    const std::string& icon = "");
  // The round close button in the card's upper-right corner.
  static engine::Button* CloseButton(engine::Node* card);
  // The seasonal decoration (snow cap) shown in the Christmas theme.
  static engine::Node* XmasDecor(engine::Node* card);
};

// Colours of the popups.
struct PopupColours {
  static engine::Color Card() { return engine::Color::FromHex("2B3160"); }
  static engine::Color CardEdge() { return engine::Color::FromHex("3C4380"); }
  static engine::Color Green() { return engine::Color::FromHex("3DBE6A"); }
  static engine::Color Orange() { return engine::Color::FromHex("F2A93B"); }
  static engine::Color Blue() { return engine::Color::FromHex("4A90E2"); }
  static engine::Color Muted() { return engine::Color::FromHex("4B5290"); }
  static engine::Color Text() { return engine::Color::White(); }
  static engine::Color SoftText() { return engine::Color::FromHex("B8BEE8"); }
};

}  // namespace Scenes::Popups
