// The look rules of a theme in day and night mode: board background, tiles, cells, tray, texts.
#include "game/gameplay/themes/ThemeLook.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/themes/ThemeFixtures.h"

namespace {

using Profile::EThemeColor;
using Themes::ImageLook;
using Themes::ThemeLook;
using themes_test::Hex;
using themes_test::SpriteTheme;
using themes_test::TintedTheme;

constexpr auto Day = EThemeColor::Light;
constexpr auto Night = EThemeColor::Night;

// The type picks which layer carries the picture: the base for 1, the overlay above a tinted base
// for 2, the full-screen image alone for 3. Type 0 and unknown types show only the tint of the
// current mode.
TEST(ThemeLookBoard, BackgroundImagesByType) {
  const ImageLook dayTint{true, "", Hex("F4F1EA")};
  const ImageLook nightTint{true, "", Hex("141A2E")};
  // Looks are compared whole, so a layer that is off must equal the default look in sprite and
  // colour too, not just be invisible.
  const ImageLook off{};
  // White leaves the picture in its own colours, in night mode as well.
  const ImageLook picture{true, "sprites/board.svg", engine::Color::White()};
  // Rows: type, night, then what the base, overlay and full-screen images show.
  struct Case {
    int type;
    EThemeColor mode;
    const ImageLook* base;
    const ImageLook* overlay;
    const ImageLook* full;
  } cases[] = {
      {0, Day, &dayTint, &off, &off},
      {0, Night, &nightTint, &off, &off},
      {1, Night, &picture, &off, &off},
      {2, Day, &dayTint, &picture, &off},
      {2, Night, &nightTint, &picture, &off},
      {3, Day, &off, &off, &picture},
      {7, Day, &dayTint, &off, &off},  // an unknown type draws the plain board
  };
  for (const Case& c : cases) {
    const Data::Theme theme = TintedTheme("theme_x", c.type);
    const auto look = ThemeLook(theme, c.mode).BoardBackground(false);
    SCOPED_TRACE(testing::Message() << "type " << c.type << " night " << (c.mode == Night));
    EXPECT_EQ(look.Background, *c.base);
    EXPECT_EQ(look.Overlay, *c.overlay);
    EXPECT_EQ(look.BackgroundFull, *c.full);
  }
}

TEST(ThemeLookBoard, TallScreensTakeTheTallPictureWhenThereIsOne) {
  Data::Theme theme = TintedTheme("theme_x", 3);
  EXPECT_EQ(ThemeLook(theme, Day).BoardBackground(true).BackgroundFull.Sprite, "sprites/board_tall.svg");
  // With no tall picture the ordinary one is used, so a tall screen never ends up with an empty
  // sprite name here.
  theme.Background.SpriteBackground_iPhoneX.clear();
  EXPECT_EQ(ThemeLook(theme, Day).BoardBackground(true).BackgroundFull.Sprite, "sprites/board.svg");
}

// The two extras are switched on differently: the plate appears once its sprite is set, with its
// size read from the theme, while the custom board has an enable flag of its own.
TEST(ThemeLookBoard, BestScorePlateAndCustomBoard) {
  Data::Theme theme = TintedTheme("theme_x", 1);
  auto look = ThemeLook(theme, Day).BoardBackground(false);
  EXPECT_FALSE(look.BestScoreBackdrop.Visible);
  EXPECT_FALSE(look.CustomBoard.Visible);
  EXPECT_EQ(look.CustomBoard.Sprite, "");

  theme.Background.SpriteBgBestScore = "sprites/crown_plate.svg";
  theme.Background.BgBestScoreWidth = 320;
  theme.Background.BgBestScoreHeight = 96;
  theme.Background.EnableCustomBoard = true;
  theme.Background.SpriteCustomBoard = "sprites/frame.svg";
  look = ThemeLook(theme, Night).BoardBackground(false);
  EXPECT_EQ(look.BestScoreBackdrop, (ImageLook{true, "sprites/crown_plate.svg", engine::Color::White()}));
  EXPECT_EQ(look.BestScoreSize, (engine::Vec2{320, 96}));
  EXPECT_EQ(look.CustomBoard, (ImageLook{true, "sprites/frame.svg", engine::Color::White()}));
}

// The tile takes the colour of its mode unchanged, alpha included. The tray backdrop starts from
// the same two colours but treats the night one differently.
TEST(ThemeLookBoard, TileTakesTheModesGridColour) {
  const Data::Theme theme = TintedTheme("theme_x", 0);
  EXPECT_EQ(ThemeLook(theme, Day).Tile(), (ImageLook{true, "sprites/tile.svg", Hex("DDE3F080")}));
  EXPECT_EQ(ThemeLook(theme, Night).Tile(), (ImageLook{true, "sprites/tile.svg", Hex("20305A")}));
}

TEST(ThemeLookTray, NightColourKeepsTheDayAlpha) {
  Data::Theme theme = TintedTheme("theme_x", 0);
  const ImageLook day = ThemeLook(theme, Day).TrayBackdrop();
  const ImageLook night = ThemeLook(theme, Night).TrayBackdrop();
  EXPECT_EQ(day, (ImageLook{true, "sprites/tray.svg", Hex("DDE3F080")}));
  // Red, green and blue come from the night colour and alpha from the day colour, so the tray is
  // equally see-through in both modes.
  EXPECT_EQ(night.Color, Hex("20305A").WithAlpha(Hex("DDE3F080").a));
  // The flag alone hides the backdrop; its sprite is still set.
  theme.Background.EnableBlockPlaceholder = false;
  EXPECT_FALSE(ThemeLook(theme, Night).TrayBackdrop().Visible);
}

// A tinted cell shows its overlay only when three things hold together: a background type other
// than 0, day mode, and an overlay sprite. Every row but the three shown ones breaks exactly one
// of them.
TEST(ThemeLookCell, TintedCellsAndTheirOverlay) {
  struct Case {
    int type;  // background type
    EThemeColor mode;
    bool hasOverlaySprite;
    bool overlayShown;
  } cases[] = {
      {0, Day, true, false},  // a plain board never textures its cells
      {1, Day, true, true},   {2, Day, true, true}, {3, Day, true, true},
      {1, Night, true, false},  // night cells stay flat
      {1, Day, false, false},
  };
  for (const Case& c : cases) {
    Data::Theme theme = TintedTheme("theme_x", c.type);
    if (!c.hasOverlaySprite) theme.Background.SpriteOverlay.clear();
    SCOPED_TRACE(testing::Message() << "type " << c.type << " night " << (c.mode == Night));
    // The fixture sets no sprite lists, so tray and board cells must come out the same.
    for (bool onBoard : {false, true}) {
      const auto look = ThemeLook(theme, c.mode).Cell(7, onBoard, "sprites/default.svg");
      // The block colour does not change with the mode; at night only the overlay goes.
      EXPECT_EQ(look.Background, (ImageLook{true, "sprites/cell.svg", theme.BlockColors[7]}));
      EXPECT_EQ(look.Overlay.Visible, c.overlayShown);
      // Only shown overlays have their sprite checked, since one row has none to name.
      if (c.overlayShown) {
        EXPECT_EQ(look.Overlay.Sprite, "sprites/gloss.svg");
      }
    }
  }
}

TEST(ThemeLookCell, WithoutACellSpriteTheCellKeepsItsOwn) {
  Data::Theme theme = TintedTheme("theme_x", 0);
  // An empty name means the theme has no cell sprite, and the one passed in by the caller is used
  // instead.
  theme.Background.SpriteBlock.clear();
  EXPECT_EQ(ThemeLook(theme, Day).Cell(0, true, "sprites/default.svg").Background.Sprite, "sprites/default.svg");
}

TEST(ThemeLookCell, ShortColourListDrawsWhiteInsteadOfReadingPastIt) {
  Data::Theme theme = TintedTheme("theme_x", 0);
  // Leaves colours 0 to 4. Type 22 is the last of the 23 the fixture fills, so it now lies well
  // past the end.
  theme.BlockColors.resize(5);
  EXPECT_EQ(ThemeLook(theme, Day).Cell(22, false, "").Background.Color, engine::Color::White());
}

// The sprite index is the type modulo the length of the list in use. In the tray, with four
// sprites, 5 % 4 = 1 and 22 % 4 = 2; on the board, with two, 5 % 2 = 1 and 22 % 2 = 0.
TEST(ThemeLookCell, SpriteCellsRepeatOverTheTypesAndTakeNoOverlay) {
  const Data::Theme theme = SpriteTheme("theme_x");
  struct Case {
    int type;
    bool onBoard;
    const char* sprite;
  } cases[] = {{0, false, "b0"}, {5, false, "b1"}, {22, false, "b2"},
               {0, true, "g0"},  {5, true, "g1"},  {22, true, "g0"}};
  for (const Case& c : cases) {
    for (EThemeColor mode : {Day, Night}) {
      const auto look = ThemeLook(theme, mode).Cell(c.type, c.onBoard, "sprites/default.svg");
      EXPECT_EQ(look.Background, (ImageLook{true, c.sprite, engine::Color::White()})) << c.type;
      // By day this theme's type 3 and overlay sprite would give a tinted cell an overlay, so it
      // is the sprite list that suppresses it.
      EXPECT_FALSE(look.Overlay.Visible);
    }
  }
  // Without board sprites the board borrows the tray list and its length: 5 % 4 = 1 gives b1.
  Data::Theme trayOnly = theme;
  trayOnly.Blocks2.clear();
  EXPECT_EQ(ThemeLook(trayOnly, Day).Cell(5, true, "").Background.Sprite, "b1");
}

// Both themes hold the same colours and differ only in id, so the white texts come from the id and
// not from theme data.
TEST(ThemeLookTexts, NeonThemeTextsAreWhite) {
  const Data::Theme plain = TintedTheme("theme_003", 0);
  const Data::Theme neon = TintedTheme("theme_012", 0);
  EXPECT_EQ(ThemeLook(plain, Day).ScoreTextColor(), Hex("33405C"));
  EXPECT_EQ(ThemeLook(plain, Night).ScoreTextColor(), Hex("E8ECF8"));
  // Coin text is slightly transparent in ordinary themes, while the neon theme's white replaces
  // the alpha as well.
  EXPECT_EQ(ThemeLook(plain, Day).CoinTextColor(), Hex("33405C").WithAlpha(0.95f));
  EXPECT_EQ(ThemeLook(plain, Night).HomeLogoColor(), Hex("E8ECF8"));
  for (EThemeColor mode : {Day, Night}) {
    EXPECT_EQ(ThemeLook(neon, mode).ScoreTextColor(), engine::Color::White());
    EXPECT_EQ(ThemeLook(neon, mode).CoinTextColor(), engine::Color::White());
    EXPECT_EQ(ThemeLook(neon, mode).HomeLogoColor(), engine::Color::White());
  }
  // The home texts keep the theme's colour in the neon theme; only its logo turns white.
  EXPECT_EQ(ThemeLook(neon, Day).HomeTextColor(), Hex("33405C"));
}

TEST(ThemeLookTexts, ButtonsSlotsAndBonusLabels) {
  const Data::Theme plain = TintedTheme("theme_003", 0);
  const Data::Theme neon = TintedTheme("theme_012", 0);
  EXPECT_EQ(ThemeLook(plain, Night).ButtonColor(), Hex("A9B6D6"));
  // The plain theme also has a rotation colour, FF00FF, but its slots follow the button colour;
  // only the neon theme uses the separate one.
  EXPECT_EQ(ThemeLook(plain, Night).RotationSlotColor(), Hex("A9B6D6"));
  EXPECT_EQ(ThemeLook(neon, Night).RotationSlotColor(), Hex("FF00FF"));
  // Each mode has its own bonus colour, and both are drawn at the same fixed alpha of 0.7.
  EXPECT_EQ(ThemeLook(plain, Day).EarnCoinTextColor(), Hex("FFB300").WithAlpha(0.7f));
  EXPECT_EQ(ThemeLook(plain, Night).EarnCoinTextColor(), Hex("FFE082").WithAlpha(0.7f));
}

TEST(ThemeLookBurst, OnlyTheNeonThemeBurstsWithColoursFollowingItsSprites) {
  const Data::Theme neon = SpriteTheme("theme_012");
  // Carries the same burst settings as the neon theme, so only the id can turn its burst off.
  const Data::Theme other = SpriteTheme("theme_005");
  EXPECT_FALSE(ThemeLook(other, Day).CellBurst(0).Enabled);
  // Four sprites: types 1 and 5 share a sprite and so a colour, although five colours are listed.
  const auto b1 = ThemeLook(neon, Night).CellBurst(1);
  EXPECT_TRUE(b1.Enabled);
  EXPECT_EQ(b1.Sprite, "sprites/spark.svg");
  EXPECT_EQ(b1.Count, 12);
  EXPECT_EQ(b1.StartColor, Hex("00FF00"));
  // The colour index wraps at the number of sprites, not of colours: 5 % 4 = 1 gives green, where
  // 5 % 5 = 0 would give red and no longer match the cell.
  EXPECT_EQ(ThemeLook(neon, Night).CellBurst(5).StartColor, Hex("00FF00"));
  Data::Theme noBurst = neon;
  // A burst of zero particles counts as disabled, even in the neon theme.
  noBurst.CellExplosionPrefab.Count = 0;
  EXPECT_FALSE(ThemeLook(noBurst, Day).CellBurst(1).Enabled);
}

// Both rules look only at the id, so a renamed theme would lose its special treatment.
TEST(ThemeLookSpecialThemes, ChristmasDecorationAndNeonById) {
  EXPECT_TRUE(Themes::ShowsChristmasDecoration("theme_011"));
  EXPECT_FALSE(Themes::ShowsChristmasDecoration("theme_012"));
  EXPECT_FALSE(Themes::ShowsChristmasDecoration("xmas"));  // the tournament look is not the board theme
  EXPECT_TRUE(Themes::IsNeonTheme("theme_012"));
  EXPECT_FALSE(Themes::IsNeonTheme("theme_010"));
}

TEST(ThemeLookToggle, ShownOnlyWhenTheThemeEnablesIt) {
  Data::Theme theme = TintedTheme("theme_x", 0);
  theme.Background.SpriteSwitchDay = "sun";
  theme.Background.SpriteSwitchNight = "moon";
  EXPECT_FALSE(ThemeLook(theme, Day).DayNightToggle().Visible);
  theme.Background.EnableSwitchDayNightButton = true;
  // The icon stands for the mode now active, sun by day and moon by night, tinted with the button
  // colour of that mode.
  EXPECT_EQ(ThemeLook(theme, Day).DayNightToggle(), (ImageLook{true, "sun", Hex("5A6B8C")}));
  EXPECT_EQ(ThemeLook(theme, Night).DayNightToggle(), (ImageLook{true, "moon", Hex("A9B6D6")}));
}

}  // namespace
