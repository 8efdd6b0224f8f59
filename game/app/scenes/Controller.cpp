/*
 * Supplies the default behaviour of a screen: empty event handlers, a back key that closes, and a
 * show and hide that go through Animation when there is one and otherwise report straight to
 * SceneManager.
 */
#include "game/app/scenes/Controller.h"

#include "game/app/scenes/SceneAnimation.h"
#include "game/app/scenes/SceneManager.h"

namespace ZZ {

void Controller::OnActive(std::shared_ptr<Data> /*data*/) {}
void Controller::OnFocus(bool /*isFocus*/) {}
void Controller::OnShown() {}
void Controller::OnHidden() {}
void Controller::OnKeyBack() {
  SceneManager::Close(true, false);
}
void Controller::OnAnySceneLoaded(Controller* /*controller*/) {}
void Controller::OnAnySceneActivated(Controller* /*controller*/) {}

void Controller::Show(bool hasAnimation) {
  if (Animation != nullptr) {
    Animation->Show(hasAnimation);
  } else {
    SceneManager::OnShown(this);
  }
}

void Controller::Hide(bool hasAnimation) {
  if (Animation != nullptr) {
    Animation->Hide(hasAnimation);
  } else {
    SceneManager::OnHidden(this);
  }
}

void Controller::HideBeforeShowing() {
  // Without an animation nothing is hidden, so the screen stays as it is during the frames before
  // Show(true).
  if (Animation != nullptr) Animation->HideBeforeShowing();
}

}  // namespace ZZ
