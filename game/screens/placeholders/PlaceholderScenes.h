// Temporary first screens: "Tutorial" and "Gameplay" show their name and a button that opens the
// other, so the start-up can be seen end to end until the real screens replace them.
#pragma once

#include "game/gameplay/session/GameplayData.h"

namespace Scenes {

// Registers the builders of the scenes "Tutorial" and "Gameplay".
void RegisterPlaceholderScenes();

}  // namespace Scenes
