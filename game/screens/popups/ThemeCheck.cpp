/*
 * Compares the profile's current theme id with the Christmas one, afresh on each call.
 */
#include "game/screens/popups/ThemeCheck.h"

#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"

namespace UI {

bool IsChristmasTheme() {
  const Profile::ProfileService* profile = GameManager::ProfileService();
  return profile != nullptr && profile->GetCurrentThemeId() == kChristmasThemeId;
}

}  // namespace UI
