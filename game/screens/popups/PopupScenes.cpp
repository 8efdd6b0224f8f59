#include "game/screens/popups/PopupScenes.h"

#include "game/screens/popups/RatingPopup.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/popups/VersionUpdatePopup.h"
#include "game/screens/popups/YesNoPopup.h"

namespace Scenes::Popups {

void RegisterGeneralPopupScenes() {
  RegisterSettingScene();
  RegisterRatingScene();
  RegisterYesNoScene();
  RegisterNoticeScenes();
}

}  // namespace Scenes::Popups
