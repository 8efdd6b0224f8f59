/*
 * Looks up a theme by id in a catalogue created and loaded on the first call, then kept.
 */
#include "game/gameplay/session/GameplayCatalog.h"

#include "game/app/catalog/DataService.h"

const Data::Theme* GameplayCatalog::GetThemeById(const std::string& themeId) {
  static Data::DataService* catalogue = [] {
    static Data::DataService service;
    service.LoadAllNow();
    return &service;
  }();
  return catalogue->GetThemeById(themeId);
}
