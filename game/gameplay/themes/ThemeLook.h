// What the board, the tray, the cells and the game screen's labels show for a theme and a mode.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/app/profile/ProfileData.h"
#include "game/gameplay/themes/ThemeRecord.h"

namespace Themes {

// What one image shows: whether it is on, its sprite ("" is the plain white sprite) and its tint.
struct ImageLook {
  bool Visible = false;
  std::string Sprite;
  engine::Color Color = engine::Color::White();
  bool operator==(const ImageLook&) const = default;
};

// The board's background images after a re-theme.
struct BoardBackgroundLook {
  ImageLook Background;         // the base image behind the board
  ImageLook Overlay;            // the picture laid over a tinted base (background type 2)
  ImageLook BackgroundFull;     // the full-screen picture (background type 3)
  ImageLook BestScoreBackdrop;  // the plate behind the best score
  engine::Vec2 BestScoreSize;   // its size when shown
  ImageLook CustomBoard;        // the theme's own board frame
};

// The two images of one cell.
struct CellLook {
  ImageLook Background;  // the coloured (or theme-drawn) body
  ImageLook Overlay;     // the texture laid over the body
};

// The particle burst under a removed cell (neon theme).
struct CellBurstLook {
  bool Enabled = false;
  std::string Sprite;
  engine::Color StartColor = engine::Color::White();
  int Count = 0;
  float Lifetime = 0.0f;
  float Speed = 0.0f;
  float SpeedSpread = 0.0f;
  float Size = 0.0f;
  float EndSize = 0.0f;
  float Gravity = 0.0f;
};

// A theme seen in day or night mode. Holds a reference to the record: keep the record alive (the
// catalogue keeps its themes for the whole run). Plain rules, no engine objects, so the game
// screen, the tutorial and the previews draw alike and tests check them without a window.
class ThemeLook {
 public:
  ThemeLook(const Data::Theme& theme, Profile::EThemeColor mode) : _theme(&theme), _mode(mode) {}

  const Data::Theme& Theme() const { return *_theme; }
  bool IsNight() const { return _mode == Profile::EThemeColor::Night; }
  // The neon theme: white score texts and a particle burst on every removed cell.
  bool IsNeon() const;
  // The Christmas theme: popups show their seasonal decoration.
  bool IsXmas() const;

  // --- board and tray ---
  // Base, overlay and full-screen images by background type 0..3, the best-score plate and the
  // custom board. tallScreen picks the tall-screen picture where the theme has one.
  BoardBackgroundLook BoardBackground(bool tallScreen) const;
  // A board tile: the grid tile sprite in the mode's grid colour.
  ImageLook Tile() const;
  // A cell of a block type, on the board or part of an offered block. defaultSprite is the cell's
  // own sprite, used when the theme names none.
  CellLook Cell(int type, bool onBoard, std::string_view defaultSprite) const;
  // The plate behind the tray slots: the mode's grid colour with the day colour's alpha.
  ImageLook TrayBackdrop() const;
  // The burst under a removed cell of a block type; Enabled only for the neon theme with a burst.
  CellBurstLook CellBurst(int type) const;

  // --- colours of the game screen ---
  // The screen behind everything (background types 0 and 2 show it).
  engine::Color BackgroundColor() const;
  // The score label (white for the neon theme).
  engine::Color ScoreTextColor() const;
  // The coin and star labels and the crown panel: text colour at alpha 0.95 (neon: white, alpha 1).
  engine::Color CoinTextColor() const;
  // Pause, shop and coin buttons and the day/night toggle.
  engine::Color ButtonColor() const;
  // Best-score labels and icons.
  engine::Color BestScoreColor() const;
  // The rotate button, its price panel and its slot markers.
  engine::Color RotationColor() const;
  engine::Color RotationCostColor() const;
  engine::Color RotationSlotColor() const;
  // The bonus labels (+coins): the mode's earn colour at alpha 0.7.
  engine::Color EarnCoinTextColor() const;
  // The border around the banner advert.
  engine::Color BannerBorderColor() const;
  // Home screen texts (settings button, best score, coins, player name): the text colour, alpha 1.
  engine::Color HomeTextColor() const;
  // The home logo: the home text colour, white for the neon theme.
  engine::Color HomeLogoColor() const;
  // The day/night toggle: shown only when the theme enables it, with its day or night sprite.
  ImageLook DayNightToggle() const;

 private:
  // The mode's choice of two colours.
  engine::Color pick(engine::Color day, engine::Color night) const { return IsNight() ? night : day; }

  const Data::Theme* _theme;
  Profile::EThemeColor _mode;
};

// Whether popups show their Christmas decoration while this theme is current.
bool ShowsChristmasDecoration(std::string_view currentThemeId);
// Whether score texts are white and removed cells burst while this theme is current.
bool IsNeonTheme(std::string_view themeId);

}  // namespace Themes
