/*
 * Decides what a theme's preview and list item show, without touching any node. The functions
 * depend only on their arguments, and the views copy the returned looks and states onto images and
 * labels. Ownership is settled first for an item; sale details matter only to themes not owned.
 */
#include "game/gameplay/themes/ThemeListRules.h"


namespace Themes {

std::string FormatCoins(long long value) {
  // Grouped by hand rather than through the C++ locale: the process locale is "C" here, and prices
  // must read the same on every machine.
  const bool negative = value < 0;
  // Negating as unsigned is well defined even for the lowest long long, whose positive value
  // wouldn't fit in the signed type.
  const auto magnitude = static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(negative ? 0ULL - magnitude : magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  // Length of the first group, 1 to 3 digits. For 12500 it is 2, so the only comma goes in before
  // index 2, giving 12,500.
  const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i >= lead && (i - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

bool PreviewShowsOverlay(const Data::Theme& theme, int index) {
  return !theme.ThemeBlockOverlay.empty() && index != 1 && index != 2 && index != 5;
}

PreviewCellLook PreviewCell(const Data::Theme& theme, int index, std::string_view defaultSprite) {
  PreviewCellLook look;
  if (theme.ThemeBlockOverlay.empty()) {
    look.Overlay = {false, std::string(defaultSprite), engine::Color::White()};
  } else {
    look.Overlay = {PreviewShowsOverlay(theme, index), theme.ThemeBlockOverlay, engine::Color::White()};
  }
  // A theme with its own block sprites uses them untinted; ThemeBlock and the grid colours count
  // only when there are none.
  if (!theme.Blocks.empty()) {
    const int n = static_cast<int>(theme.Blocks.size());
    // Wraps any index into the list, negative ones too: with 4 blocks, index 5 gives 1 and -1
    // gives 3.
    look.Body = {true, theme.Blocks[static_cast<size_t>(((index % n) + n) % n)], engine::Color::White()};
    return look;
  }
  const bool known = index >= 0 && static_cast<size_t>(index) < theme.ThemeGridColors.size();
  const std::string sprite = theme.ThemeBlock.empty() ? std::string(defaultSprite) : theme.ThemeBlock;
  look.Body = {true, sprite, known ? theme.ThemeGridColors[static_cast<size_t>(index)] : engine::Color::White()};
  return look;
}

engine::Vec2 PreviewCellPosition(int row, int column, engine::Vec2 anchor, int rows, int columns,
                                 engine::Vec2 cellSize) {
  // With three 80-unit columns and anchor 0.5, x runs -127.5, -42.5, 42.5. The row is subtracted,
  // so row 0 has the highest y.
  return {(static_cast<float>(column) - anchor.x * static_cast<float>(columns)) * (cellSize.x + 5.0f),
          (anchor.y * static_cast<float>(rows) - static_cast<float>(row)) * (cellSize.y + 5.0f)};
}

int OldPriceOf(const Data::Theme& theme) { return theme.OldPrice(); }

bool UsesSaleTemplate(const Data::Theme& theme, bool owned) { return theme.SaleOffPercent > 0.0f && !owned; }

ThemeItemState ItemState(const Data::Theme& theme, bool owned, bool current, bool hasOldPriceLabel) {
  ThemeItemState state;
  state.NightBackdrop = theme.ThemeBlockOverlay.empty() && theme.Background.EnableSwitchDayNightButton;
  if (owned) {
    state.SelectVisible = true;
    state.SelectCaption = current ? "Selected" : "Select";
    // Returning here leaves the purchase and old-price fields at their hidden defaults.
    return state;
  }
  state.PurchaseVisible = true;
  state.PriceText = FormatCoins(theme.CoinValue);
  if (hasOldPriceLabel && theme.SaleOffPercent > 0.0f) {
    state.OldPriceVisible = true;
    state.OldPriceText = FormatCoins(OldPriceOf(theme));
  }
  return state;
}

}  // namespace Themes
