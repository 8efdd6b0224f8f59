// The shipped packages, shop configuration and tournament looks agree with what the game names.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/storage/Resources.h"
#include "game/app/catalog/CatalogTestSupport.h"

namespace {

using Data::ProductType;

// What one product must contain. A 0 is exact and means the package must not credit any of that
// kind, while -1 leaves the amount open but demands that there is some.
struct ProductCase {
  const char* id;
  ProductType type;
  int coins;    // -1: any amount above 0
  int rotates;  // -1: any amount above 0
};

// Every product id the game names, with the contents its name or role promises.
const ProductCase kProducts[] = {
    {"game.mosaro.newremoveads", ProductType::NonConsumable, -1, -1},
    {"game_mosaro_specialoffer_2", ProductType::Consumable, -1, -1},
    {"gamemosaro_tournament_offer", ProductType::NonConsumable, -1, -1},
    {"game_mosaro_tournamentoffer_2", ProductType::Consumable, -1, -1},
    {"game_mosaro_starterpack", ProductType::NonConsumable, -1, -1},
    {"game.mosaro.9000coins", ProductType::Consumable, 9000, 0},
    {"game_mosaro_16kcoins", ProductType::Consumable, 16000, 0},
    {"game_mosaro_100kcoins", ProductType::Consumable, 100000, 0},
    {"game.mosaro.helperbundle", ProductType::Consumable, 0, -1},
    {"game_mosaro_helperbundle_1b", ProductType::Consumable, 0, 40},
    {"game_mosaro_helperbundle_1c", ProductType::Consumable, 1620, 0},
    {"game.mosaro.removeads", ProductType::NonConsumable, 0, 0},
    {"game.mosaro.removeads.promo", ProductType::NonConsumable, 0, 0},
};

class ShippedShopDataTest : public ::testing::Test {
 protected:
  // The shared catalogue sets the resource root only while it loads, so the sprite lookups in the
  // tests need this scope to keep the root on the shipped folder.
  catalogtest::ShippedAssetsScope assets_;
  Data::DataService& catalogue_ = catalogtest::ShippedCatalogue();
};

TEST_F(ShippedShopDataTest, EveryNamedProductExistsWithAgreeingContents) {
  for (const auto& c : kProducts) {
    SCOPED_TRACE(c.id);
    // Throws std::out_of_range for an unknown id, so a product missing from the shipped file fails
    // the test here, with its id in the message.
    const Data::PackageItemData& p = catalogue_.GetPackageData(c.id);
    EXPECT_EQ(p.Type, c.type);
    if (c.coins < 0)
      EXPECT_GT(p.CoinValue, 0);
    else
      EXPECT_EQ(p.CoinValue, c.coins);
    if (c.rotates < 0)
      EXPECT_GT(p.Rotates, 0);
    else
      EXPECT_EQ(p.Rotates, c.rotates);
  }
}

TEST_F(ShippedShopDataTest, EveryPackageIsWellFormed) {
  std::set<std::string> ids;
  for (const auto& p : catalogue_.PackageItems()) {
    SCOPED_TRACE(p.SkuId);
    // insert reports false for an id seen before. Lookups return the first package with an id, so
    // a second one could never be reached.
    EXPECT_TRUE(ids.insert(p.SkuId).second) << "duplicate";
    // The purchase flow adds the price without its currency sign to the player's spend.
    ASSERT_GE(p.CostValue.size(), 2u);
    EXPECT_EQ(p.CostValue[0], '$');
    // Dropping the first character turns "$0.99" into 0.99. The length check above guarantees at
    // least one character after the sign; std::stod throws on an empty string.
    EXPECT_GT(std::stod(p.CostValue.substr(1)), 0.0);
    EXPECT_FALSE(p.BundleId.empty());
    EXPECT_TRUE(engine::Resources::Find(p.Icon, {})) << p.Icon;
  }
  // Restored non-consumables count as this much spend; the prices must agree (rounded up).
  EXPECT_EQ(
      std::ceil(std::stod(catalogue_.GetPackageData("gamemosaro_tournament_offer").CostValue.substr(1))), 6);
  // Rounded up, 5 accepts any price above 4 and up to 5 dollars, such as $4.99. A price change
  // across a whole dollar breaks the agreement.
  EXPECT_EQ(std::ceil(std::stod(catalogue_.GetPackageData("game.mosaro.newremoveads").CostValue.substr(1))),
            5);
  EXPECT_EQ(std::ceil(std::stod(catalogue_.GetPackageData("game_mosaro_starterpack").CostValue.substr(1))),
            3);
}

TEST_F(ShippedShopDataTest, ShopConfigurationHasEverySection) {
  const Data::ShopConfig& shop = catalogue_.ShopDataConfig();
  EXPECT_GT(shop.LuckyOffer.Price, 0);
  EXPECT_GT(shop.LuckyOffer.MinRotates, 0);
  EXPECT_GE(shop.LuckyOffer.MaxRotates, shop.LuckyOffer.MinRotates);

  // The package is a reference into the shared catalogue, not a copy, so the table shows exactly
  // what was loaded.
  struct Section {
    const char* name;
    const std::optional<Data::ShopConfig::IAPPackage>& package;
    const char* product;
  };
  // starter_pack and xmas_pack sell the same product; only their avatar rewards, checked after the
  // loop, tell them apart.
  const Section sections[] = {{"special_offer", shop.SpecialOffer, "game.mosaro.newremoveads"},
                              {"special_offer_2", shop.SpecialOffer2nd, "game_mosaro_specialoffer_2"},
                              {"tnm_offer", shop.TnmOffer, "gamemosaro_tournament_offer"},
                              {"tnm_offer_2", shop.TnmOffer2nd, "game_mosaro_tournamentoffer_2"},
                              {"starter_pack", shop.StarterPack, "game_mosaro_starterpack"},
                              {"xmas_pack", shop.XMasPack, "game_mosaro_starterpack"}};
  for (const auto& s : sections) {
    SCOPED_TRACE(s.name);
    // Must stop the test, because the lines below and the reward checks after the loop dereference
    // these optionals.
    ASSERT_TRUE(s.package.has_value());
    EXPECT_EQ(s.package->Package->SkuId, s.product);
    EXPECT_FALSE(s.package->Id.empty());
    // What the item shows must be what the purchase credits.
    EXPECT_EQ(s.package->RewardAmount("coin"), s.package->Package->CoinValue);
    // The reward list is written in the shop file and the amount in the package file, so changing
    // one without the other fails here.
    EXPECT_EQ(s.package->RewardAmount("rotate"), s.package->Package->Rotates);
  }
  EXPECT_EQ(shop.SpecialOffer->RewardId("theme"), "theme_012");
  EXPECT_EQ(shop.StarterPack->RewardId("avatar"), "avatar23");
  EXPECT_EQ(shop.XMasPack->RewardId("avatar"), "avatar24");

  // Coin packs: a ladder that gives more coins per dollar the bigger it gets.
  ASSERT_GE(shop.IAPPackages.size(), 4u);
  // Starting both at 0 makes the first pack pass with any positive amount; each later pack must
  // beat the one before in coins and in coins per dollar. If 9000 coins cost $2.99 (about 3010 per
  // dollar), 16000 for $4.99 (about 3206) would pass, but for $5.99 (about 2671) would not. The
  // order in the file therefore matters.
  double lastValue = 0;
  int lastCoins = 0;
  for (const auto& pack : shop.IAPPackages) {
    SCOPED_TRACE(pack.Id);
    const double value = pack.Package->CoinValue / std::stod(pack.Package->CostValue.substr(1));
    EXPECT_GT(pack.Package->CoinValue, lastCoins);
    EXPECT_GT(value, lastValue);
    lastValue = value;
    lastCoins = pack.Package->CoinValue;
  }
  ASSERT_GE(shop.RotatePackages.size(), 1u);
  for (const auto& pack : shop.RotatePackages) {
    // The count sets the price limit below: a pack of 3 must cost less than 150 coins.
    EXPECT_GT(pack.Rotates, 0) << pack.Id;
    // Cheaper per booster than buying them one at a time in a game (50 coins).
    EXPECT_LT(pack.Price, pack.Rotates * 50) << pack.Id;
  }
}

// The position carries meaning: index 1 has to be the Christmas look, and both looks need the same
// seven avatar slots.
TEST_F(ShippedShopDataTest, TournamentLooksNormalThenChristmas) {
  const auto& looks = catalogue_.TnmThemes();
  ASSERT_EQ(looks.size(), 2u);
  EXPECT_EQ(looks[1].Id, "xmas");
  for (const auto& look : looks) {
    SCOPED_TRACE(look.Id);
    ASSERT_EQ(look.Avatars.size(), 7u);
    for (size_t i = 0; i < look.Avatars.size(); ++i) {
      // Ids follow from the slot, not from the sprite: slots 0 to 6 give avatar13 to avatar19 in
      // both looks.
      EXPECT_EQ(look.AvatarId(i), fmt::format("avatar{}", 13 + i));
      EXPECT_TRUE(engine::Resources::Find(look.Avatars[i], {}));
    }
    // One past the last slot gives an empty id instead of an error.
    EXPECT_EQ(look.AvatarId(7), "");
    for (const auto& sprite : {look.Currency, look.TnmHeaderImage, look.TnmPopupImage}) {
      EXPECT_TRUE(engine::Resources::Find(sprite, {})) << sprite;
    }
  }
}

}  // namespace
