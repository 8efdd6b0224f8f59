// What a theme's preview cells and its list item show: plain rules the list views apply.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/gameplay/themes/ThemeLook.h"
#include "game/gameplay/themes/ThemeRecord.h"

namespace Themes {

// A whole number with thousands separators, as prices are shown ("{0:n0}": 12500 -> "12,500").
std::string FormatCoins(long long value);

// The two images of one preview cell.
struct PreviewCellLook {
  ImageLook Body;     // the cell sprite in its preview colour
  ImageLook Overlay;  // the theme's cell overlay
};

// Preview cell `index` (0..8, row by row) of a theme. defaultSprite is the cell's own sprite, which
// a hidden overlay falls back to.
PreviewCellLook PreviewCell(const Data::Theme& theme, int index, std::string_view defaultSprite);
// Whether a preview cell shows the theme's overlay: never on cells 1, 2 and 5, so the preview shows
// both the plain and the textured cell.
bool PreviewShowsOverlay(const Data::Theme& theme, int index);
// Where the preview cell of a row and column sits, for a grid of rows x columns cells of cellSize
// with a gap of 5 between them, anchored at `anchor` (0.5, 0.5 centres it on the grid's origin).
engine::Vec2 PreviewCellPosition(int row, int column, engine::Vec2 anchor, int rows, int columns,
                                 engine::Vec2 cellSize);

// What a theme's list item shows for the player.
struct ThemeItemState {
  bool NightBackdrop = false;    // the dark plate behind themes that switch day and night
  bool SelectVisible = false;    // an owned theme: the select button
  std::string SelectCaption;     // "Selected" for the current theme, else "Select"
  bool PurchaseVisible = false;  // not owned: the purchase button
  std::string PriceText;         // the price, with thousands separators
  bool OldPriceVisible = false;  // on sale and the item has an old-price label
  std::string OldPriceText;      // the price before the sale
};

// The item state of a theme: owned or not, current or not; hasOldPriceLabel is true for the sale
// template, which has a label for the price before the sale.
ThemeItemState ItemState(const Data::Theme& theme, bool owned, bool current, bool hasOldPriceLabel);
// Whether the list uses the sale template for a theme: on sale and not owned (an owned theme on
// sale is just an owned theme).
bool UsesSaleTemplate(const Data::Theme& theme, bool owned);
// The price before the sale: CoinValue / SaleOffPercent rounded up (the price when not on sale).
int OldPriceOf(const Data::Theme& theme);

}  // namespace Themes
