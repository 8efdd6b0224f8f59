// Where the theme list finds the catalogue's themes and how the profile learns their prices.
#pragma once

#include <vector>

#include "game/app/catalog/DataService.h"
#include "game/app/profile/ThemeFacts.h"

namespace Themes {

// The catalogue of this run, loaded in full the first time it is asked for. (The service registry
// does not hold the catalogue yet; once it does, this hands out the registry's one.)
Data::DataService& Catalogue();
// Every theme of a catalogue in display order.
std::vector<const Data::Theme*> AllThemes(const Data::DataService& catalogue);
// The profile's view of a catalogue's themes: id, price and background type.
Profile::ThemeLookup LookupFrom(Data::DataService& catalogue);

}  // namespace Themes
