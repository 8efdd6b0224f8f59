/*
 * Ends each show or hide at once, whatever hasAnimation says, by reporting target to SceneManager;
 * target must therefore be set first.
 */
#include "game/app/scenes/SceneAnimation.h"

#include "game/app/scenes/SceneManager.h"

namespace ZZ {

void SceneAnimation::HideBeforeShowing() {}
void SceneAnimation::Show(bool /*hasAnimation*/) {
  OnShown();
}
void SceneAnimation::OnShown() {
  SceneManager::OnShown(target);
}
void SceneAnimation::Hide(bool /*hasAnimation*/) {
  OnHidden();
}
void SceneAnimation::OnHidden() {
  SceneManager::OnHidden(target);
}

}  // namespace ZZ
