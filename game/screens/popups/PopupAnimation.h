// The show and hide animation of our popups: the card pops in with a little overshoot while the
// backdrop fades in, and shrinks away while both fade out.
#pragma once

#include "game/app/scenes/SceneAnimation.h"

namespace engine {
class Node;
class CanvasGroup;
}  // namespace engine

namespace UI {

// Set in the popup's scene: the card it scales and the group whose opacity it fades (the whole
// popup content, backdrop included).
class PopupAnimation : public ZZ::SceneAnimation {
 public:
  PopupAnimation(engine::Node* card, engine::CanvasGroup* content) : _card(card), _content(content) {}
  void HideBeforeShowing() override;
  void Show(bool hasAnimation) override;
  void Hide(bool hasAnimation) override;

 private:
  engine::Node* _card;
  engine::CanvasGroup* _content;
};

}  // namespace UI
