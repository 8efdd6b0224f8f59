// The game's part of the binary's start-up: every scene builder and the first scene.
#pragma once

#include "engine/host/Bootstrap.h"

namespace Mosaro {

// Fills the first scene ("Entrance") and the registration of every game scene into the config.
void ConfigureGame(engine::BootstrapConfig& config);

// Ends the game's services after the host has stopped (called by main before it returns).
void ShutdownGame();

}  // namespace Mosaro
