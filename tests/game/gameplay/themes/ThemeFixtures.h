// Small theme records that show one rule each.
#pragma once

#include <string>

#include "game/gameplay/themes/ThemeRecord.h"

namespace themes_test {

inline engine::Color Hex(const char* hex) { return engine::Color::FromHex(hex); }

// A theme of tinted cells: one colour per block type, a grid tile, a picture board of `type`.
inline Data::Theme TintedTheme(const std::string& id, int type) {
  Data::Theme t;
  t.Id = id;
  t.Name = "Tinted";
  t.CoinValue = 1000;
  t.ThemeBlock = "sprites/preview_cell.svg";
  for (int i = 0; i < 23; ++i) t.BlockColors.push_back(engine::Color{i / 22.0f, 0.5f, 0.25f, 1.0f});
  for (int i = 0; i < 9; ++i) t.ThemeGridColors.push_back(engine::Color{0.1f * i, 0.2f, 0.3f, 1.0f});
  t.Background.Type = type;
  t.Background.SpriteGridTile = "sprites/tile.svg";
  t.Background.GridColorLight = Hex("DDE3F080");
  t.Background.GridColorNight = Hex("20305A");
  t.Background.SpriteBlock = "sprites/cell.svg";
  t.Background.SpriteOverlay = "sprites/gloss.svg";
  t.Background.SpriteBackground = "sprites/board.svg";
  t.Background.SpriteBackground_iPhoneX = "sprites/board_tall.svg";
  t.Background.BackgroundLight = Hex("F4F1EA");
  t.Background.BackgroundNight = Hex("141A2E");
  t.Background.EnableBlockPlaceholder = true;
  t.Background.SpriteBlockPlaceholder = "sprites/tray.svg";
  t.TextColorLight = Hex("33405C");
  t.TextColorNight = Hex("E8ECF8");
  t.UIColor.IngameButtonDayMode = Hex("5A6B8C");
  t.UIColor.IngameButtonNightMode = Hex("A9B6D6");
  t.UIColor.IngameRotationAnimation = Hex("FF00FF");
  t.UIColor.EarnCoinTextColorLight = Hex("FFB300");
  t.UIColor.EarnCoinTextColorNight = Hex("FFE082");
  return t;
}

// A theme drawn by sprites: four tray sprites and two board sprites, a neon-style burst.
inline Data::Theme SpriteTheme(const std::string& id) {
  Data::Theme t = TintedTheme(id, 3);
  t.Blocks = {"b0", "b1", "b2", "b3"};
  t.Blocks2 = {"g0", "g1"};
  t.ColorForCells = {Hex("FF0000"), Hex("00FF00"), Hex("0000FF"), Hex("FFFF00"), Hex("00FFFF")};
  t.CellExplosionPrefab.Sprite = "sprites/spark.svg";
  t.CellExplosionPrefab.Count = 12;
  t.CellExplosionPrefab.Lifetime = 0.6f;
  t.CellExplosionPrefab.Speed = 400.0f;
  return t;
}

}  // namespace themes_test
