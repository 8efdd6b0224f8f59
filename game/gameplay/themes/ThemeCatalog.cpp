#include "game/gameplay/themes/ThemeCatalog.h"

namespace Themes {

Data::DataService& Catalogue() {
  static Data::DataService catalogue;
  if (!catalogue.IsLoaded()) catalogue.LoadAllNow();
  return catalogue;
}

std::vector<const Data::Theme*> AllThemes(const Data::DataService& catalogue) {
  std::vector<const Data::Theme*> themes;
  for (const Data::Theme& theme : catalogue.ThemesData()) themes.push_back(&theme);
  return themes;
}

Profile::ThemeLookup LookupFrom(Data::DataService& catalogue) {
  return [&catalogue](std::string_view themeId) -> std::optional<Profile::ThemeFacts> {
    const Data::Theme* theme = catalogue.GetThemeById(std::string(themeId));
    if (theme == nullptr) return std::nullopt;
    return Profile::ThemeFacts{theme->Id, theme->CoinValue, theme->Background.Type};
  };
}

}  // namespace Themes
