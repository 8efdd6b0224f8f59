// Temporary first screens: "Tutorial" and "Gameplay" show their name and a button that opens the
// other, so the start-up can be seen end to end until the real screens replace them.
#pragma once

#include "game/app/scenes/Data.h"

namespace Scenes {

// What the entrance passes to the game screen.
class GameplayData : public ZZ::Data {
 public:
  using ZZ::Data::Data;
  bool CheckNotification = false;  // the game screen checks the notification permission once
  bool CheckShowHateAds = false;   // the game screen may offer the removal of adverts
};

// Registers the builders of the scenes "Tutorial" and "Gameplay".
void RegisterPlaceholderScenes();

}  // namespace Scenes
