// The base of the show and hide animations of a screen.
#pragma once

#include "engine/scene/Component.h"

namespace ZZ {

class Controller;

// Shows and hides a screen. This base does it at once; concrete animations override
// HideBeforeShowing, Show and Hide and call OnShown / OnHidden when they finish.
class SceneAnimation : public engine::Component {
 public:
  // Puts the screen at the start of its show (out of sight).
  virtual void HideBeforeShowing();
  // Runs the show; reports the end through OnShown.
  virtual void Show(bool hasAnimation);
  // Reports the end of the show to the scene stack.
  virtual void OnShown();
  // Runs the hide; reports the end through OnHidden.
  virtual void Hide(bool hasAnimation);
  // Reports the end of the hide to the scene stack.
  virtual void OnHidden();

  Controller* target = nullptr;  // the screen this animation moves
};

}  // namespace ZZ
