// Registration of the general popups.
#pragma once

namespace Scenes::Popups {

// Registers "Setting", "Rating", "YesNo", "VersionUpdate" and "NoInternetConnection".
void RegisterGeneralPopupScenes();

}  // namespace Scenes::Popups
