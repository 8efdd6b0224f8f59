// The theme record as the theme rules read it: the catalogue's Data::Theme.
#pragma once

#if __has_include("game/app/catalog/Theme.h")
#include "game/app/catalog/Theme.h"
#else
// Until the catalogue is part of the build, the fields the theme rules read, with the catalogue's
// names and types, so the rules and their tests build and run unchanged once it arrives.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Data {

// A sprite reference: a resource name below the asset folder; "" is none.
using SpritePath = std::string;

// The particle burst the neon theme shows under a removed cell.
struct CellExplosion {
  SpritePath Sprite;
  int Count = 0;
  float Lifetime = 0.0f;
  float Speed = 0.0f;
  float SpeedSpread = 0.0f;
  float Size = 0.0f;
  float EndSize = 0.0f;
  float Gravity = 0.0f;
  // Whether the theme has a burst at all.
  bool Enabled() const { return Count > 0 && !Sprite.empty(); }
};

// Board and tray look of a theme.
struct ThemeBackground {
  int Type = 0;
  bool EnableCustomBoard = false;
  SpritePath SpriteCustomBoard;
  SpritePath SpriteGridTile;
  engine::Color GridColorLight;
  engine::Color GridColorNight;
  SpritePath SpriteOverlay;
  SpritePath SpriteBlock;
  bool EnableBlockPlaceholder = false;
  SpritePath SpriteBlockPlaceholder;
  engine::Color BackgroundLight;
  engine::Color BackgroundNight;
  bool EnableSwitchDayNightButton = false;
  SpritePath SpriteSwitchDay;
  SpritePath SpriteSwitchNight;
  SpritePath SpriteBackground;
  SpritePath SpriteBackground_iPhoneX;
  SpritePath SpriteBgBestScore;
  int BgBestScoreWidth = 0;
  int BgBestScoreHeight = 0;
};

// Button and label colours of the game screen (the home screen's are not read here).
struct ThemeUIColor {
  engine::Color IngameButtonDayMode, IngameButtonNightMode;
  engine::Color IngameBestScoreDayMode, IngameBestScoreNightMode;
  engine::Color IngameRotationDayMode, IngameRotationNightMode;
  engine::Color IngameRotationCostDayMode, IngameRotationCostNightMode;
  engine::Color IngameRotationAnimation;
  engine::Color Title;
  engine::Color EarnCoinTextColorLight, EarnCoinTextColorNight;
};

// One theme record.
struct Theme {
  std::string Id;
  std::string Name;
  int CoinValue = 0;
  SpritePath ThemeBackgroundPath;
  SpritePath ThemeBlock;
  SpritePath ThemeBlockOverlay;
  std::vector<engine::Color> ThemeGridColors;
  engine::Color ThemeNameColor;
  std::vector<engine::Color> BlockColors;
  ThemeBackground Background;
  engine::Color TextColorLight, TextColorNight;
  engine::Color BannerBorderColorLight, BannerBorderColorNight;
  ThemeUIColor UIColor;
  std::vector<SpritePath> Blocks;
  std::vector<SpritePath> Blocks2;
  CellExplosion CellExplosionPrefab;
  std::vector<engine::Color> ColorForCells;
  float SaleOffPercent = 0.0f;

  // Whether the theme is on sale.
  bool IsOnSale() const { return SaleOffPercent > 0.0f; }
  // The old price shown beside a sale price; the price when not on sale.
  int OldPrice() const {
    if (!IsOnSale()) return CoinValue;
    return static_cast<int>(std::ceil(static_cast<double>(CoinValue) / static_cast<double>(SaleOffPercent)));
  }
};

}  // namespace Data
#endif
