#include "game/screens/popups/PopupScenes.h"

#include "game/screens/popups/RatingPopup.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/popups/Toast.h"
#include "game/screens/popups/VersionUpdatePopup.h"
#include "game/screens/popups/YesNoPopup.h"

namespace Scenes::Popups {

void RegisterGeneralPopupScenes() {
  RegisterSettingScene();
  RegisterRatingScene();
  RegisterYesNoScene();
  RegisterNoticeScenes();
  // Toasts can come from any screen (the back key, sharing, copying the id): the overlay that draws
  // the device's toast queue is there from the start, above every scene.
  UI::Toast::Install();
}

}  // namespace Scenes::Popups
