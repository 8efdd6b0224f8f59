// The skin of the board, the tray, the cells and the texts, for day and night.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Data {

// A sprite reference: a resource name below the asset folder ("sprites/cell.svg"); "" is none.
using SpritePath = std::string;

// Combo pictures for one number of removed lines.
struct ComboData {
  std::string Name;                 // label of the entry (for people editing the data)
  std::vector<SpritePath> Sprites;  // pictures shown together; empty shows none
};

// The particle burst the neon theme shows under a removed cell.
struct CellExplosion {
  SpritePath Sprite;         // particle picture, drawn white and tinted by the cell's colour
  int Count = 0;             // particles per burst
  float Lifetime = 0.0f;     // seconds a particle lives
  float Speed = 0.0f;        // start speed in canvas units per second
  float SpeedSpread = 0.0f;  // random part of the start speed
  float Size = 0.0f;         // start size in canvas units
  float EndSize = 0.0f;      // size at the end of its life
  float Gravity = 0.0f;      // downward acceleration in canvas units per second squared
  // Whether the theme has a burst at all.
  bool Enabled() const { return Count > 0 && !Sprite.empty(); }
};

// Board and tray look of a theme.
struct ThemeBackground {
  int Type = 0;  // board background mode 0..3 (plain colour, picture, colour + overlay, full screen)
  bool EnableCustomBoard = false;
  SpritePath SpriteCustomBoard;
  SpritePath SpriteGridTile;
  engine::Color GridColorLight;
  engine::Color GridColorNight;
  SpritePath SpriteOverlay;  // cell overlay in day mode (background types 1..3)
  SpritePath SpriteBlock;    // cell sprite, tinted by the block colour
  bool EnableBlockPlaceholder = false;
  SpritePath SpriteBlockPlaceholder;  // tray backdrop
  engine::Color BackgroundLight;
  engine::Color BackgroundNight;
  bool EnableSwitchDayNightButton = false;
  SpritePath SpriteSwitchDay;
  SpritePath SpriteSwitchNight;
  SpritePath SpriteBackground;          // picture of types 1..3
  SpritePath SpriteBackground_iPhoneX;  // its tall-screen variant ("" uses SpriteBackground)
  SpritePath SpriteBgBestScore;         // best-score backdrop ("" hides it)
  int BgBestScoreWidth = 0;
  int BgBestScoreHeight = 0;
};

// Button and label colours of the home screen and the game screen.
struct ThemeUIColor {
  engine::Color HomePlay, HomeShop, HomeLeaderBoard, HomeFeedback;
  SpritePath SpriteHomePlay, SpriteHomeShop, SpriteHomeLeaderBoard, SpriteHomeFeedback;
  SpritePath SpriteHomeLogo, SpriteHomeTournament;
  bool IsEnableSwapSprite = false;  // pressed buttons show the sprites below
  SpritePath SpriteHomePlayPressed, SpriteHomeShopPressed, SpriteHomeLeaderBoardPressed,
      SpriteHomeFeedbackPressed;
  float HomeButtonIconY = 0.0f;  // vertical offset of the icons on the home buttons
  engine::Color IngameButtonDayMode, IngameButtonNightMode;
  engine::Color IngameBestScoreDayMode, IngameBestScoreNightMode;
  engine::Color IngameRotationDayMode, IngameRotationNightMode;
  engine::Color IngameRotationCostDayMode, IngameRotationCostNightMode;
  engine::Color IngameRotationAnimation;
  engine::Color Title;
  engine::Color EarnCoinTextColorLight, EarnCoinTextColorNight;
};

// One theme record, as shipped in "themes/<name>/<name>".
struct Theme {
  // Number of block types; a theme lists one colour for each.
  static constexpr int kBlockTypes = 23;
  // Fewest preview colours a theme lists (the 3 x 3 preview grid).
  static constexpr int kPreviewCells = 9;

  std::string Id;
  std::string Name;
  int CoinValue = 0;
  SpritePath ThemeBackgroundPath;
  SpritePath ThemeBlock;
  SpritePath ThemeBlockOverlay;  // "" is none
  std::vector<engine::Color> ThemeGridColors;
  engine::Color ThemeNameColor;
  std::vector<engine::Color> BlockColors;
  ThemeBackground Background;
  engine::Color TextColorLight, TextColorNight;
  engine::Color BannerBorderColorLight, BannerBorderColorNight;
  ThemeUIColor UIColor;
  std::vector<SpritePath> Blocks;   // offered-block sprites by type (mod count); empty: tinted cells
  std::vector<SpritePath> Blocks2;  // board-cell sprites by type (mod count)
  std::vector<::Data::ComboData> ComboData;
  CellExplosion CellExplosionPrefab;
  std::vector<engine::Color> ColorForCells;  // particle colours by type
  float SaleOffPercent = 0.0f;               // above 0: on sale

  // Whether the theme is on sale.
  bool IsOnSale() const { return SaleOffPercent > 0.0f; }
  // The old price shown beside a sale price: ceil(CoinValue / SaleOffPercent); the price when not on sale.
  int OldPrice() const;
  // The colour of a block type's cells (white when the list is short).
  engine::Color BlockColor(int type) const;

  // Reads a theme record. Throws std::invalid_argument naming the field when a required field is
  // missing or malformed (the caller logs it and leaves the theme out).
  static Theme FromJson(const nlohmann::json& json);
  // The problems of a loaded theme that a board would show wrongly (empty when none).
  std::vector<std::string> Problems() const;
};

}  // namespace Data
