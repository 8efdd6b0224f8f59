// The game's static catalogue: packages, themes, shop configuration and tournament looks, loaded
// once at start from the build's resources.
#pragma once

#include "game/gameplay/GameConstants.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "game/app/catalog/PackageItemData.h"
#include "game/app/catalog/ShopConfig.h"
#include "game/app/catalog/Theme.h"
#include "game/app/catalog/TnmTheme.h"

namespace Data {

// Holds the catalogue and answers lookups. One instance lives in the service registry.
class DataService {
 public:
  // Resource names of the theme records, in load and display order.
  static constexpr const auto& kThemePaths = GameConstants::ResourcePaths::Themes;
  // Resource names of the other records.
  static constexpr std::string_view kPackagesPath = "PackageItems";
  static constexpr std::string_view kShopConfigPath = "data/shop_config";
  static constexpr std::string_view kTournamentThemePath = "data/TournamentTheme";
  // The helper bundle sold when nothing chooses a variant (the control variant).
  static constexpr std::string_view kDefaultHelperBundle = "game.mosaro.helperbundle";

  DataService() = default;
  DataService(const DataService&) = delete;
  DataService& operator=(const DataService&) = delete;

  // Loads everything: the packages, then one theme per frame, then the shop configuration and the
  // tournament looks, then waits for the end of the frame. A record that cannot be read is logged
  // and left out; loading goes on.
  engine::Routine Init();
  // The same at once, without frames (tools and tests that run no frame loop).
  void LoadAllNow();
  // Whether Init (or LoadAllNow) has finished.
  bool IsLoaded() const { return _isLoaded; }

  // Read-only views of the lists.
  const std::vector<PackageItemData>& PackageItems() const { return _packageItems.PackageItems; }
  const std::deque<Theme>& ThemesData() const { return _themesData; }
  const std::vector<TnmThemeData>& TnmThemes() const { return _tnmThemes; }
  const ShopConfig& ShopDataConfig() const { return _shopConfig; }

  // The theme with the id, or nullptr. Answers are cached, misses too.
  const Theme* GetThemeById(const std::string& themeId);
  // The first package whose SkuId equals id. Throws std::out_of_range "Package {id} Not Found".
  // Mutable: the purchase manager zeroes the coins of a non-consumable handed back by the store.
  PackageItemData& GetPackageData(const std::string& id);
  // The helper-bundle package of the variant in force. Throws std::out_of_range
  // "Rotate Package Not Found".
  PackageItemData& GetRotatePackage();
  // Chooses the helper-bundle product id (the offers set this; until then the control variant).
  void SetRotatePackageIdSource(std::function<std::string()> source) { _rotatePackageId = std::move(source); }

  // The two remove-ads product ids fixed in code.
  static std::string GetOldNoAdsPackage() { return "game.mosaro.removeads"; }
  static std::string GetNoAdsPromotionPackage() { return "game.mosaro.removeads.promo"; }

 private:
  void reset();
  void loadPackages();
  void loadTheme(std::string_view path);
  void loadShopConfig();
  void loadTournamentThemes();
  PackageItemData* findPackage(std::string_view id);

  PackageData _packageItems;
  std::deque<Theme> _themesData;  // a deque so that cached pointers survive later appends
  ShopConfig _shopConfig;
  std::vector<TnmThemeData> _tnmThemes;
  std::unordered_map<std::string, const Theme*> _themeCaches;
  std::function<std::string()> _rotatePackageId;
  bool _isLoaded = false;
};

}  // namespace Data
