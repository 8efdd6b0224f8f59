// The theme of the moment as the board, the tray and the cells read it.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/app/catalog/Theme.h"

// The current theme with its day or night mode, and the default sprites used where a theme has none.
struct BoardLook {
  // The plain rounded cell (white, tinted by the block colour).
  static constexpr const char* DefaultCellSprite = "sprites/cells/cell.svg";
  // The small rounded cell of offered blocks.
  static constexpr const char* DefaultSmallCellSprite = "sprites/cells/cell.svg";
  // The plain board tile.
  static constexpr const char* DefaultTileSprite = "sprites/tiles/tile.svg";
  // A plain white rectangle, tinted.
  static constexpr const char* WhiteSprite = "";

  // The theme (nullptr: the built-in look).
  const Data::Theme* Theme = nullptr;
  // Night mode is on.
  bool Night = false;

  // True for the neon theme (white texts, particle bursts).
  bool IsNeon() const;
  // True for the Christmas theme (seasonal decorations).
  bool IsXmas() const;
  // The id of the theme ("" without one).
  std::string Id() const { return Theme ? Theme->Id : std::string(); }
  // Score, coin and star texts.
  engine::Color TextColor() const;
  // Tile colour.
  engine::Color GridColor() const;
  // Tile sprite.
  std::string TileSprite() const;
  // Colour of a block type's cells.
  engine::Color BlockColor(int type) const;
  // Screen background colour.
  engine::Color BackgroundColor() const;
  // Pause, shop and coin buttons and the toggle.
  engine::Color ButtonColor() const;
  // Best-score labels and icons.
  engine::Color BestScoreColor() const;
  // Rotate button colour, and the colour of its price panel.
  engine::Color RotationColor() const;
  engine::Color RotationCostColor() const;
  // Bonus label texts.
  engine::Color EarnCoinTextColor() const;
};
