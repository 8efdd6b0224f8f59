// The theme records the game screen draws with.
#pragma once

#include <string>

#include "game/app/catalog/Theme.h"

// The data catalogue's themes for the game screen. The service registry does not hold the
// catalogue yet, so the screen loads the shipped records once itself.
struct GameplayCatalog {
  // The theme with the id, or nullptr when the catalogue has none.
  static const Data::Theme* GetThemeById(const std::string& themeId);
};
