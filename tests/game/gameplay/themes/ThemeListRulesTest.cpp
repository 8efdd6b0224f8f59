// Preview cells, list item states and price texts of the theme list.
#include "game/gameplay/themes/ThemeListRules.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/themes/ThemeFixtures.h"

namespace {

using Themes::FormatCoins;
using Themes::ItemState;
using themes_test::SpriteTheme;
using themes_test::TintedTheme;

TEST(ThemePrices, ThousandsSeparators) {
  struct Case {
    // Wide enough for the last row, the smallest 64-bit value: it has no positive counterpart, so
    // a formatter that simply negated it would overflow.
    long long value;
    const char* text;
  } cases[] = {{0, "0"},           {7, "7"},           {999, "999"},
               {1000, "1,000"},    {12500, "12,500"},  {100000, "100,000"},
               {1234567, "1,234,567"}, {-2500, "-2,500"}, {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"}};
  for (const Case& c : cases) EXPECT_EQ(FormatCoins(c.value), c.text) << c.value;
}

// The three flags are owned, current and sale template, in that order. Ownership decides between
// the select and purchase buttons; for an owned theme, current only changes the caption.
TEST(ThemeItemStates, OwnedCurrentAndForSale) {
  Data::Theme theme = TintedTheme("theme_004", 1);
  theme.CoinValue = 2500;

  const auto current = ItemState(theme, true, true, false);
  EXPECT_TRUE(current.SelectVisible);
  EXPECT_EQ(current.SelectCaption, "Selected");
  EXPECT_FALSE(current.PurchaseVisible);

  const auto owned = ItemState(theme, true, false, false);
  EXPECT_EQ(owned.SelectCaption, "Select");
  EXPECT_FALSE(owned.PurchaseVisible);

  const auto forSale = ItemState(theme, false, false, false);
  EXPECT_FALSE(forSale.SelectVisible);
  EXPECT_TRUE(forSale.PurchaseVisible);
  EXPECT_EQ(forSale.PriceText, "2,500");
  EXPECT_FALSE(forSale.OldPriceVisible);
}

// The old price is the coin value divided by SaleOffPercent, so that field acts as the fraction
// still paid: 1500 / 0.7 = 2142.86, shown as 2,143. Reading it as the discount would give 1500 /
// 0.3 = 5,000; the 0.5 rows cannot tell the two apart.
TEST(ThemeItemStates, SalePricesAndTemplates) {
  struct Case {
    int price;
    float sale;
    bool owned;
    bool saleTemplate;
    const char* oldPrice;  // nullptr: no old price shown
  } cases[] = {
      {1000, 0.5f, false, true, "2,000"},
      {1500, 0.7f, false, true, "2,143"},   // 2142.86 rounds up
      {999, 0.333f, false, true, "3,000"},  // 2999.99 rounds up
      {1000, 0.5f, true, false, nullptr},   // owned: the normal item, no old price
      {1000, 0.0f, false, false, nullptr},  // not on sale
  };
  for (const Case& c : cases) {
    Data::Theme theme = TintedTheme("theme_006", 0);
    theme.CoinValue = c.price;
    theme.SaleOffPercent = c.sale;
    SCOPED_TRACE(testing::Message() << c.price << " at " << c.sale << " owned " << c.owned);
    // The rule's own answer is passed on to ItemState, so each row checks the two calls chained:
    // ownership turns the sale template off, and the old price goes with it.
    const bool sale = Themes::UsesSaleTemplate(theme, c.owned);
    EXPECT_EQ(sale, c.saleTemplate);
    const auto state = ItemState(theme, c.owned, false, sale);
    EXPECT_EQ(state.OldPriceVisible, c.oldPrice != nullptr);
    // Rows without an old price hold a null pointer, which must not reach a text comparison.
    if (c.oldPrice) {
      EXPECT_EQ(state.OldPriceText, c.oldPrice);
    }
    // CoinValue is already the reduced price, so it is shown as it stands, on sale or not.
    if (!c.owned) {
      EXPECT_EQ(state.PriceText, FormatCoins(c.price));
    }
  }
}

// The plate needs both conditions: the day and night switch enabled, and no overlay sprite on the
// preview block.
TEST(ThemeItemStates, NightPlateForSwitchingThemesWithoutOverlay) {
  Data::Theme theme = TintedTheme("theme_x", 0);
  EXPECT_FALSE(ItemState(theme, true, false, false).NightBackdrop);
  theme.Background.EnableSwitchDayNightButton = true;
  EXPECT_TRUE(ItemState(theme, true, false, false).NightBackdrop);
  theme.ThemeBlockOverlay = "sprites/gloss.svg";
  EXPECT_FALSE(ItemState(theme, false, false, false).NightBackdrop);
}

TEST(ThemePreview, OverlayNeverOnCellsOneTwoAndFive) {
  Data::Theme theme = TintedTheme("theme_x", 0);
  theme.ThemeBlockOverlay = "sprites/gloss.svg";
  for (int i = 0; i < 9; ++i) {
    const auto look = Themes::PreviewCell(theme, i, "sprites/default.svg");
    const bool expected = i != 1 && i != 2 && i != 5;
    EXPECT_EQ(look.Overlay.Visible, expected) << i;
    // Hidden overlays still carry the sprite; only the visible flag differs between cells.
    EXPECT_EQ(look.Overlay.Sprite, "sprites/gloss.svg");
    EXPECT_EQ(look.Body, (Themes::ImageLook{true, "sprites/preview_cell.svg", theme.ThemeGridColors[i]}));
  }
  // Cell 0 showed its overlay above, so it is the missing sprite that hides it here and brings in
  // the caller's default.
  theme.ThemeBlockOverlay.clear();
  const auto plain = Themes::PreviewCell(theme, 0, "sprites/default.svg");
  EXPECT_EQ(plain.Overlay, (Themes::ImageLook{false, "sprites/default.svg", engine::Color::White()}));
}

TEST(ThemePreview, SpriteThemesShowTheirTraySpritesInWhite) {
  Data::Theme theme = SpriteTheme("theme_012");
  theme.ThemeBlockOverlay = "sprites/gloss.svg";
  // The four tray sprites repeat over the nine cells: 6 % 4 = 2 gives b2, and the grid colours are
  // ignored.
  const auto c6 = Themes::PreviewCell(theme, 6, "");
  EXPECT_EQ(c6.Body, (Themes::ImageLook{true, "b2", engine::Color::White()}));
  EXPECT_TRUE(c6.Overlay.Visible);
  EXPECT_FALSE(Themes::PreviewCell(theme, 5, "").Overlay.Visible);
}

TEST(ThemePreview, ShortColourListIsWhiteNotACrash) {
  Data::Theme theme = TintedTheme("theme_x", 0);
  // Leaves colours 0 to 2, so cell 8 has none of its own.
  theme.ThemeGridColors.resize(3);
  EXPECT_EQ(Themes::PreviewCell(theme, 8, "").Body.Color, engine::Color::White());
}

// Arguments start with row, then column. The expected values fit a step of 85 for an 80-unit cell:
// x = (column - 3 * anchor x) * 85 and y = (3 * anchor y - row) * 85. Column 0 at anchor 0.5 gives
// -1.5 * 85 = -127.5, and y falls as the row grows.
TEST(ThemePreview, CellPositionsCentreTheGridOnItsAnchor) {
  const engine::Vec2 cell{80, 80};
  EXPECT_EQ(Themes::PreviewCellPosition(0, 0, {0.5f, 0.5f}, 3, 3, cell), (engine::Vec2{-127.5f, 127.5f}));
  EXPECT_EQ(Themes::PreviewCellPosition(2, 2, {0.5f, 0.5f}, 3, 3, cell), (engine::Vec2{42.5f, -42.5f}));
  EXPECT_EQ(Themes::PreviewCellPosition(1, 2, {0.0f, 1.0f}, 3, 3, cell), (engine::Vec2{170.0f, 170.0f}));
}

}  // namespace
