// The host's full-screen-advert delegate; the game's remote settings object implements it.
#pragma once

#include "game/monetization/config/IFullscreenAdDelegate.h"
