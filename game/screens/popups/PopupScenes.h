// Registration of the general popups.
#pragma once

namespace Scenes::Popups {

// Registers "Setting", "Rating", "YesNo", "VersionUpdate" and "NoInternetConnection", and puts up
// the toast overlay.
void RegisterGeneralPopupScenes();

}  // namespace Scenes::Popups
