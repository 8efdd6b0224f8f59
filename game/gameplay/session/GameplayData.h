// The start data the game screen may be opened with.
#pragma once

#include "game/app/scenes/Data.h"

namespace Scenes {

// What the opener asks the game screen to consider at start-up. The entrance passes both true; the
// home screen, the profile screen and the tutorial pass none.
class GameplayData : public ZZ::Data {
 public:
  using ZZ::Data::Data;
  // Consider asking for notification permission.
  bool CheckNotification = false;
  // Consider the special offer at start-up.
  bool CheckShowHateAds = false;
};

}  // namespace Scenes
