/*
 * Picks the catalogue that theme code reads and lists its themes as pointers into it.
 */
#include "game/gameplay/themes/ThemeCatalog.h"

#include "game/app/host/GameManager.h"

namespace Themes {

Data::DataService& Catalogue() {
  if (Data::DataService* shared = GameManager::DataService(); shared != nullptr && shared->IsLoaded()) {
    return *shared;
  }
  // Built on the first call that gets this far, then shared by later calls that find no loaded
  // service.
  static Data::DataService catalogue;
  if (!catalogue.IsLoaded()) catalogue.LoadAllNow();
  return catalogue;
}

std::vector<const Data::Theme*> AllThemes(const Data::DataService& catalogue) {
  std::vector<const Data::Theme*> themes;
  for (const Data::Theme& theme : catalogue.ThemesData()) themes.push_back(&theme);
  return themes;
}

}  // namespace Themes
