/*
 * Fills the catalogue from resources and answers lookups in it. Both loaders clear the old data
 * first and read the packages before the shop configuration, because shop entries keep pointers to
 * packages. The loaded flag is set last, even when records had to be left out. Lookups scan the
 * lists from the front, and theme answers are remembered as pointers into the theme list.
 */
#include "game/app/catalog/DataService.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Data {
namespace {

// The JSON of a resource, or nothing (logged) when it is missing or does not parse.
std::optional<nlohmann::json> LoadJson(std::string_view name) {
  const auto text = engine::Resources::LoadText(name);
  if (!text) {
    engine::Log::Error("Catalogue: resource \"{}\" not found", name);
    return std::nullopt;
  }
  // With exceptions off, the parser signals bad text by returning a discarded value.
  auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    engine::Log::Error("Catalogue: resource \"{}\" is not valid JSON", name);
    return std::nullopt;
  }
  return json;
}

}  // namespace

// Lets a load be repeated without appending the same themes twice; the source of the rotate
// package id is kept.
void DataService::reset() {
  _isLoaded = false;
  _shopConfig = {};  // points into the package list, so it goes first
  _packageItems = {};
  _themesData.clear();
  _themeCaches.clear();
  _tnmThemes.clear();
}

engine::Routine DataService::Init() {
  reset();
  loadPackages();
  for (const std::string_view path : kThemePaths) {
    loadTheme(path);
    // Gives up the frame after each theme, so other code can meet a partly filled catalogue while
    // IsLoaded is still false.
    co_await engine::WaitForEndOfFrame();
  }
  loadShopConfig();
  loadTournamentThemes();
  co_await engine::WaitForEndOfFrame();
  _isLoaded = true;
}

void DataService::LoadAllNow() {
  reset();
  loadPackages();
  for (const std::string_view path : kThemePaths) loadTheme(path);
  loadShopConfig();
  loadTournamentThemes();
  _isLoaded = true;
}

void DataService::loadPackages() {
  const auto json = LoadJson(kPackagesPath);
  if (!json) return;
  try {
    // The assignment happens only after every record was read, so one malformed package leaves the
    // list empty.
    _packageItems = PackageData::FromJson(*json);
  } catch (const std::invalid_argument& e) {
    engine::Log::Error("Catalogue: \"{}\" cannot be read: {}", kPackagesPath, e.what());
  }
}

void DataService::loadTheme(std::string_view path) {
  const auto json = LoadJson(path);
  if (!json) return;
  try {
    Theme theme = Theme::FromJson(*json);
    // These findings are only warnings; the theme is added all the same.
    for (const auto& problem : theme.Problems()) {
      engine::Log::Warning("Catalogue: theme \"{}\" ({}): {}", theme.Id, path, problem);
    }
    _themesData.push_back(std::move(theme));
    // A lookup made while loading may have remembered a miss for this theme.
    _themeCaches.clear();
  } catch (const std::exception& e) {
    engine::Log::Error("Catalogue: theme \"{}\" cannot be read: {}", path, e.what());
  }
}

void DataService::loadShopConfig() {
  const auto json = LoadJson(kShopConfigPath);
  if (!json) return;
  // The configuration stores addresses of the packages returned here, so the package list must not
  // be resized or replaced while the configuration is in use.
  _shopConfig = ShopConfig::FromJson(
      *json, [this](const std::string& id) -> const PackageItemData& { return GetPackageData(id); });
}

void DataService::loadTournamentThemes() {
  const auto json = LoadJson(kTournamentThemePath);
  if (!json) return;
  try {
    _tnmThemes = TnmTheme::FromJson(*json).Themes;
  } catch (const std::invalid_argument& e) {
    engine::Log::Error("Catalogue: \"{}\" cannot be read: {}", kTournamentThemePath, e.what());
  }
}

const Theme* DataService::GetThemeById(const std::string& themeId) {
  // A stored nullptr is a remembered miss, so an unknown id is scanned for once until the cache is
  // cleared.
  if (const auto it = _themeCaches.find(themeId); it != _themeCaches.end()) return it->second;
  const Theme* found = nullptr;
  for (const Theme& theme : _themesData) {
    if (theme.Id == themeId) {
      found = &theme;
      break;
    }
  }
  _themeCaches.emplace(themeId, found);
  return found;
}

PackageItemData* DataService::findPackage(std::string_view id) {
  for (PackageItemData& package : _packageItems.PackageItems) {
    if (package.SkuId == id) return &package;
  }
  return nullptr;
}

PackageItemData& DataService::GetPackageData(const std::string& id) {
  if (PackageItemData* package = findPackage(id)) return *package;
  // ReadIAP catches exactly this exception type to leave out a shop item, so the two must stay in
  // step.
  throw std::out_of_range(fmt::format("Package {0} Not Found", id));
}

PackageItemData& DataService::GetRotatePackage() {
  // The default id is used only when no source is set; an unknown id from the source throws and
  // does not fall back.
  const std::string id = _rotatePackageId ? _rotatePackageId() : std::string(kDefaultHelperBundle);
  if (PackageItemData* package = findPackage(id)) return *package;
  throw std::out_of_range("Rotate Package Not Found");
}

}  // namespace Data
