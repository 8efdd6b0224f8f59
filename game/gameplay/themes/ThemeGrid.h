// The 3 x 3 preview of a theme's cells inside its list item.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/gameplay/themes/ThemeRecord.h"

namespace engine {
class UiImage;
}

namespace UI {

// Lays out rows x columns preview cells around its node's origin and draws each one with the
// theme's preview rules (cell sprite in its preview colour, the overlay except on cells 1, 2 and 5).
// Cells are made once and reused when the grid is built again for another theme.
class ThemeGrid : public engine::Component {
 public:
  // The sprite a hidden overlay falls back to.
  static constexpr const char* DefaultCellSprite = "sprites/cells/cell.svg";

  // Builds (or rebuilds) the preview for a theme.
  void Build(const Data::Theme& theme);
  // The body and overlay images of preview cell `index` (row by row), or nullptr.
  engine::UiImage* CellBody(int index) const;
  engine::UiImage* CellOverlay(int index) const;
  // Number of preview cells built.
  int CellCount() const { return static_cast<int>(_cells.size()); }

  int _rowCount = 3;               // preview rows
  int _columnCount = 3;            // preview columns
  float cellWidth = 80.0f;         // side of a preview cell
  float cellHeight = 80.0f;
  engine::Vec2 Anchor{0.5f, 0.5f};  // (0.5, 0.5) centres the grid on the node

 private:
  // One preview cell: its body and its overlay.
  struct Cell {
    engine::UiImage* Body;
    engine::UiImage* Overlay;
  };
  // Makes the cells the grid lacks, hides the ones it has too many of.
  void ensureCells(int count);

  std::vector<Cell> _cells;
};

}  // namespace UI
