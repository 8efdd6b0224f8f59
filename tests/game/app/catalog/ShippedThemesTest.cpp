// The twelve shipped themes: complete, consistent, and pointing at sprites that exist.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/storage/Resources.h"
#include "game/app/catalog/CatalogTestSupport.h"

namespace {

using Data::Theme;

// Relative luminance of a colour (sRGB), for contrast ratios.
double Luminance(const engine::Color& c) {
  // Undoes the sRGB curve for one component between 0 and 1: a straight line near black, a power
  // curve above it. For example, 0.5 becomes about 0.214, while 0 and 1 stay as they are.
  auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
// Contrast ratio of two colours (1 to 21).
double Contrast(const engine::Color& a, const engine::Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Taking the larger over the smaller makes the order of the arguments irrelevant, and the 0.05
  // keeps the ratio finite for black. White on black gives 1.05 / 0.05 = 21; equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every sprite path a theme names ("" is none and is skipped).
std::vector<std::string> SpritesOf(const Theme& t) {
  const auto& b = t.Background;
  const auto& u = t.UIColor;
  // Listed by hand: a sprite field added to the theme must be added here too, or its path goes
  // unchecked.
  std::vector<std::string> all = {t.ThemeBackgroundPath,
                                  t.ThemeBlock,
                                  t.ThemeBlockOverlay,
                                  b.SpriteCustomBoard,
                                  b.SpriteGridTile,
                                  b.SpriteOverlay,
                                  b.SpriteBlock,
                                  b.SpriteBlockPlaceholder,
                                  b.SpriteSwitchDay,
                                  b.SpriteSwitchNight,
                                  b.SpriteBackground,
                                  b.SpriteBackground_iPhoneX,
                                  b.SpriteBgBestScore,
                                  u.SpriteHomePlay,
                                  u.SpriteHomeShop,
                                  u.SpriteHomeLeaderBoard,
                                  u.SpriteHomeFeedback,
                                  u.SpriteHomeLogo,
                                  u.SpriteHomeTournament,
                                  u.SpriteHomePlayPressed,
                                  u.SpriteHomeShopPressed,
                                  u.SpriteHomeLeaderBoardPressed,
                                  u.SpriteHomeFeedbackPressed,
                                  t.CellExplosionPrefab.Sprite};
  all.insert(all.end(), t.Blocks.begin(), t.Blocks.end());
  all.insert(all.end(), t.Blocks2.begin(), t.Blocks2.end());
  // Each combo entry has its own list of sprites, so they are gathered one entry at a time.
  for (const auto& combo : t.ComboData) all.insert(all.end(), combo.Sprites.begin(), combo.Sprites.end());
  return all;
}

class ShippedThemesTest : public ::testing::Test {
 protected:
  // Keeps the resource root on the shipped folder while a test runs; the shared catalogue restores
  // the earlier root as soon as it has loaded.
  catalogtest::ShippedAssetsScope assets_;
  Data::DataService& catalogue_ = catalogtest::ShippedCatalogue();
};

TEST_F(ShippedThemesTest, EveryThemeIsCompleteAndItsSpritesExist) {
  ASSERT_EQ(catalogue_.ThemesData().size(), 12u);
  for (const Theme& theme : catalogue_.ThemesData()) {
    SCOPED_TRACE(theme.Id);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(theme.Problems().empty()) << theme.Problems().front();
    EXPECT_EQ(theme.BlockColors.size(), 23u);
    EXPECT_GE(theme.ThemeGridColors.size(), 9u);
    EXPECT_FALSE(theme.Name.empty());
    EXPECT_FALSE(theme.Background.SpriteGridTile.empty());
    EXPECT_TRUE(theme.Background.EnableBlockPlaceholder);
    for (const auto& sprite : SpritesOf(theme)) {
      if (!sprite.empty()) {
        EXPECT_TRUE(engine::Resources::Find(sprite, {})) << sprite;
      }
    }
    // Readable labels: score text on the plain background colour of its mode (types 0 and 2).
    if (theme.Background.Type == 0 || theme.Background.Type == 2) {
      // 4.5 is the usual WCAG minimum for normal text. Day and night have separate text and
      // background colours, so both pairs are checked.
      EXPECT_GE(Contrast(theme.TextColorLight, theme.Background.BackgroundLight), 4.5);
      EXPECT_GE(Contrast(theme.TextColorNight, theme.Background.BackgroundNight), 4.5);
    }
  }
}

TEST_F(ShippedThemesTest, IdsNamesPricesAndLooksAcrossTheSet) {
  // Sets merge duplicates, so a repeated name shows up below as a count under 12.
  std::set<std::string> ids, names;
  std::set<int> backgroundTypes;
  int onSale = 0;
  for (const Theme& theme : catalogue_.ThemesData()) {
    ids.insert(theme.Id);
    names.insert(theme.Name);
    backgroundTypes.insert(theme.Background.Type);
    if (theme.IsOnSale()) ++onSale;
  }
  std::set<std::string> expected;
  // The number is padded to three digits: 1 gives theme_001 and 12 gives theme_012. A new theme
  // needs this range and the counts of 12 changed together.
  for (int i = 1; i <= 12; ++i) expected.insert(fmt::format("theme_{:03}", i));
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(names.size(), 12u);
  // Each of the four background types must be used by at least one shipped theme, and no other
  // type may appear.
  EXPECT_EQ(backgroundTypes, (std::set<int>{0, 1, 2, 3}));
  EXPECT_GE(onSale, 1);

  // The two themes every new player owns are free; the others cost what a few dozen games earn.
  for (const Theme& theme : catalogue_.ThemesData()) {
    // A starter theme must cost exactly 0; any other price has to lie between 500 and 5000, both
    // included.
    const bool starter = theme.Id == "theme_010" || theme.Id == "theme_001";
    if (starter)
      EXPECT_EQ(theme.CoinValue, 0) << theme.Id;
    else
      EXPECT_TRUE(theme.CoinValue >= 500 && theme.CoinValue <= 5000) << theme.Id << " " << theme.CoinValue;
  }
}

TEST_F(ShippedThemesTest, SpecialThemesHaveTheirLook) {
  const Theme* neon = catalogue_.GetThemeById("theme_012");
  ASSERT_NE(neon, nullptr);
  EXPECT_EQ(neon->Name, "Neon");
  EXPECT_FALSE(neon->Blocks.empty());
  EXPECT_EQ(neon->Blocks.size(), neon->Blocks2.size());
  // Extra cell colours are allowed, but there may not be fewer of them than block sprites.
  EXPECT_GE(neon->ColorForCells.size(), neon->Blocks.size());
  EXPECT_TRUE(neon->CellExplosionPrefab.Enabled());

  const Theme* xmas = catalogue_.GetThemeById("theme_011");
  ASSERT_NE(xmas, nullptr);
  EXPECT_EQ(xmas->Name, "Christmas");
  // Only a part of the path is matched, so files can be renamed within their look. That the
  // sprites exist is checked by the completeness test.
  EXPECT_NE(xmas->Background.SpriteBackground.find("xmas"), std::string::npos);
  EXPECT_NE(xmas->Background.SpriteOverlay.find("snow"), std::string::npos);

  const Theme* wood = catalogue_.GetThemeById("theme_002");
  ASSERT_NE(wood, nullptr);
  EXPECT_NE(wood->Background.SpriteBlock.find("wood"), std::string::npos);
  EXPECT_NE(wood->Background.SpriteBackground.find("wood"), std::string::npos);
}

TEST(ThemeRecordTest, SalePriceAndFieldErrors) {
  Theme theme;
  theme.CoinValue = 1000;
  theme.SaleOffPercent = 0.5f;
  EXPECT_EQ(theme.OldPrice(), 2000);
  theme.CoinValue = 2400;
  // 2400 / 0.7 is 3428.57, which rounds up to 3429. The field is thus the fraction still paid, not
  // the discount: a 0.7 discount would give 2400 / 0.3 = 8000. The 0.5 above cannot show the
  // difference.
  theme.SaleOffPercent = 0.7f;
  EXPECT_EQ(theme.OldPrice(), 3429);  // rounded up
  // Zero means no sale: the current price comes back unchanged, with no division by zero.
  theme.SaleOffPercent = 0.0f;
  EXPECT_EQ(theme.OldPrice(), 2400);

  // Starts from a complete shipped theme, so the entry spoiled below is the only thing that can be
  // rejected.
  auto json = nlohmann::json::parse(
      *engine::files::ReadAll(catalogtest::ShippedAssets() / "themes/classic/classic.json"));
  // Five hex digits are not a colour. The error must name the list and the index, so that whoever
  // edits the file can find the entry among the 23.
  json["BlockColors"][4] = "#12345";
  try {
    Theme::FromJson(json);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("BlockColors[4]"), std::string::npos) << e.what();
  }
}

}  // namespace
