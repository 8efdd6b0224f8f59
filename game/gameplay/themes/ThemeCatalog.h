// Where the theme list finds the catalogue's themes and how the profile learns their prices.
#pragma once

#include <vector>

#include "game/app/catalog/DataService.h"

namespace Themes {

// The catalogue of this run: the service registry's one once the services are up, else (a scene
// opened on its own in tests) a private copy loaded in full the first time it is asked for.
Data::DataService& Catalogue();
// Every theme of a catalogue in display order.
std::vector<const Data::Theme*> AllThemes(const Data::DataService& catalogue);

}  // namespace Themes
