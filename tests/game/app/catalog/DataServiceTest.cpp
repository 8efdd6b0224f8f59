// The catalogue's loading order, its caches and its lookup errors.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/FrameTestSupport.h"
#include "game/app/catalog/CatalogTestSupport.h"
#include "game/app/catalog/DataService.h"

namespace {

using catalogtest::ScratchAssets;
using catalogtest::ShippedAssetsScope;
using Data::DataService;

// Only the routine-driven load needs the engine's frames; the lookup tests below load everything
// in one call and use plain TEST.
class DataServiceInitTest : public enginetest::EngineFixture {};

TEST_F(DataServiceInitTest, LoadsOneThemePerFrameInTableOrder) {
  ShippedAssetsScope assets;
  DataService service;
  engine::Routines::Global().Start(service.Init());
  // Start runs to the first wait: packages and the first theme are in.
  EXPECT_FALSE(service.PackageItems().empty());
  EXPECT_EQ(service.ThemesData().size(), 1u);
  // Each frame adds one theme to the one loaded by Start. With 12 paths the loop runs for frames 1
  // to 11 and ends with 12 themes.
  for (size_t frame = 1; frame < DataService::kThemePaths.size(); ++frame) {
    Frame();
    EXPECT_EQ(service.ThemesData().size(), frame + 1) << "after frame " << frame;
  }
  // All themes are in by now, but the flag must stay false until the shop and tournament data have
  // loaded too.
  EXPECT_FALSE(service.IsLoaded());
  Frame();  // the last theme's frame: the shop and tournament looks load, then one more frame
  EXPECT_FALSE(service.ShopDataConfig().IAPPackages.empty());
  EXPECT_EQ(service.TnmThemes().size(), 2u);
  Frame();
  EXPECT_TRUE(service.IsLoaded());

  // The order of the path table, not of the ids: theme_011 and theme_012 lead the list.
  const char* expectedIds[] = {"theme_011", "theme_012", "theme_002", "theme_010", "theme_001", "theme_003",
                               "theme_004", "theme_005", "theme_006", "theme_007", "theme_008", "theme_009"};
  // An assertion that stops the test, because the loop below indexes up to 11.
  ASSERT_EQ(service.ThemesData().size(), 12u);
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(service.ThemesData()[i].Id, expectedIds[i]) << i;
}

TEST(DataServiceLookupTest, ThemeLookupsAreCachedAndMissesRemembered) {
  // This catalogue is one static object shared by the tests of the whole process, so a test that
  // changes it must put it back.
  DataService& service = catalogtest::ShippedCatalogue();
  const Data::Theme* first = service.GetThemeById("theme_010");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name, "Classic");
  // Compares addresses: a repeated lookup must give the same record, not another copy.
  EXPECT_EQ(service.GetThemeById("theme_010"), first);
  // Asked twice on purpose, so that the second call meets an id that has already missed once.
  EXPECT_EQ(service.GetThemeById("theme_999"), nullptr);
  EXPECT_EQ(service.GetThemeById("theme_999"), nullptr);
}

TEST(DataServiceLookupTest, UnknownPackagesRaiseTheirMessages) {
  DataService& service = catalogtest::ShippedCatalogue();
  // A try block instead of EXPECT_THROW, because the text of the message is checked as well as the
  // type.
  try {
    service.GetPackageData("game.mosaro.nothing");
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Package game.mosaro.nothing Not Found");
  }
  // No source has been set yet, so this is the default rotate package.
  EXPECT_EQ(service.GetRotatePackage().SkuId, "game.mosaro.helperbundle");
  service.SetRotatePackageIdSource([] { return std::string("game_mosaro_helperbundle_1b"); });
  EXPECT_EQ(service.GetRotatePackage().Rotates, 40);
  // A source may name a product that does not exist. The lookup then raises its own message, which
  // does not contain the id, unlike GetPackageData.
  service.SetRotatePackageIdSource([] { return std::string("missing"); });
  try {
    service.GetRotatePackage();
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Rotate Package Not Found");
  }
  // Clears the source on the shared catalogue; otherwise later tests that ask for the rotate
  // package would still get "missing" and throw.
  service.SetRotatePackageIdSource({});
}

TEST(DataServiceLookupTest, FirstPackageWithADuplicateIdWins) {
  ScratchAssets assets;
  // Both entries have the same id and differ in coins, so the 100 read below can only come from
  // the first.
  assets.Write("PackageItems.json", R"({"PackageItems":[
      {"SkuId":"dup","Type":1,"CoinValue":100,"CostValue":"$0.99"},
      {"SkuId":"dup","Type":1,"CoinValue":200,"CostValue":"$1.99"}]})");
  DataService service;
  engine::Log::SetQuiet(true);  // the other resources are missing here
  service.LoadAllNow();
  engine::Log::SetQuiet(false);
  EXPECT_EQ(service.GetPackageData("dup").CoinValue, 100);
}

// Bad files are logged and left out; everything else still loads.
TEST(DataServiceLookupTest, BadFilesAreLeftOutAndTheRestLoads) {
  ScratchAssets assets;
  // The shop entries refer to packages by id, so the real package list has to be there for
  // "game.mosaro.9000coins" to resolve.
  assets.CopyShipped("PackageItems.json");
  assets.CopyShipped("data/TournamentTheme.json");
  assets.CopyShipped("themes/classic/classic.json");
  assets.Write("themes/neon/neon.json", "{ not json");
  // Valid JSON this time, but without the other fields of a theme; it must be dropped just like
  // the neon file that does not parse. The remaining themes have no file here, which leaves only
  // the classic one.
  assets.Write("themes/wood/wood.json", R"({"Id":"theme_002","Name":"Wood"})");
  // One entry names a product that does not exist: only that entry goes.
  assets.Write("data/shop_config.json", R"({"special_offer":{"id":"x","package_id":"nope"},
      "coins":[{"id":"a","package_id":"game.mosaro.9000coins"},{"id":"b","package_id":"nope"}]})");
  DataService service;
  engine::Log::SetQuiet(true);
  service.LoadAllNow();
  engine::Log::SetQuiet(false);
  ASSERT_EQ(service.ThemesData().size(), 1u);
  EXPECT_EQ(service.ThemesData()[0].Id, "theme_010");
  // An offer with an unknown product becomes an empty optional, while a coin entry with one is
  // removed from its list, so readers must check the optional before using it.
  EXPECT_FALSE(service.ShopDataConfig().SpecialOffer.has_value());
  ASSERT_EQ(service.ShopDataConfig().IAPPackages.size(), 1u);
  EXPECT_EQ(service.ShopDataConfig().IAPPackages[0].Package->CoinValue, 9000);
  EXPECT_EQ(service.TnmThemes().size(), 2u);
  EXPECT_TRUE(service.IsLoaded());
}

TEST(DataServiceLookupTest, NothingShippedGivesAnEmptyCatalogue) {
  ScratchAssets assets;
  DataService service;
  engine::Log::SetQuiet(true);
  service.LoadAllNow();
  engine::Log::SetQuiet(false);
  EXPECT_TRUE(service.PackageItems().empty());
  EXPECT_TRUE(service.ThemesData().empty());
  EXPECT_EQ(service.GetThemeById("theme_010"), nullptr);
  // The flag says that loading has finished, not that anything was found.
  EXPECT_TRUE(service.IsLoaded());
}

// Called on the class, so these ids are available without a loaded catalogue.
TEST(DataServiceLookupTest, FixedRemoveAdsProducts) {
  EXPECT_EQ(DataService::GetOldNoAdsPackage(), "game.mosaro.removeads");
  EXPECT_EQ(DataService::GetNoAdsPromotionPackage(), "game.mosaro.removeads.promo");
}

}  // namespace
