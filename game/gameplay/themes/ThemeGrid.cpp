/*
 * Draws a small grid of cells previewing one theme. Build first makes sure enough cell nodes
 * exist, then places each one and applies the sprites and colours that the theme rules choose.
 * Cells are kept between builds, so every property that depends on the theme has to be set again
 * each time.
 */
#include "game/gameplay/themes/ThemeGrid.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/gameplay/themes/ThemeListRules.h"

namespace UI {
namespace {

void apply(engine::UiImage* image, const Themes::ImageLook& look) {
  image->SetSprite(look.Sprite);
  image->SetColor(look.Color);
  image->GetNode()->SetActive(look.Visible);
}

}  // namespace

void ThemeGrid::ensureCells(int count) {
  // Only the shortfall is created: going from 4 cells to 9 adds five, named Cell4 to Cell8.
  while (static_cast<int>(_cells.size()) < count) {
    engine::Node* node = GetNode()->CreateChild("Cell" + std::to_string(_cells.size()));
    node->SetPivot({0.0f, 1.0f});  // placed by its top-left corner, so Anchor 0.5 centres the grid
    auto* body = node->AddComponent<engine::UiImage>();
    body->SetRaycastTarget(false);
    engine::Node* overlayNode = node->CreateChild("Overlay");
    overlayNode->StretchToParent();
    auto* overlay = overlayNode->AddComponent<engine::UiImage>();
    overlay->SetRaycastTarget(false);
    _cells.push_back({body, overlay});
  }
  // Cells above the count are hidden, not destroyed, so CellCount still includes them.
  for (size_t i = 0; i < _cells.size(); ++i) _cells[i].Body->GetNode()->SetActive(static_cast<int>(i) < count);
}

void ThemeGrid::Build(const Data::Theme& theme) {
  ensureCells(_rowCount * _columnCount);
  const engine::Vec2 size{cellWidth, cellHeight};
  for (int i = 0; i < _rowCount; ++i) {
    for (int j = 0; j < _columnCount; ++j) {
      // Row by row: row 1, column 2 gives index 5, one of the cells that never show the overlay.
      const int index = j + i * _columnCount;
      const Cell& cell = _cells[static_cast<size_t>(index)];
      engine::Node* node = cell.Body->GetNode();
      node->SetSize(size);
      node->SetAnchoredPosition(Themes::PreviewCellPosition(i, j, Anchor, _rowCount, _columnCount, size));
      const Themes::PreviewCellLook look = Themes::PreviewCell(theme, index, DefaultCellSprite);
      // The body's Visible flag isn't applied, because ensureCells already decides which cell
      // nodes are active.
      cell.Body->SetSprite(look.Body.Sprite);
      cell.Body->SetColor(look.Body.Color);
      apply(cell.Overlay, look.Overlay);
    }
  }
}

engine::UiImage* ThemeGrid::CellBody(int index) const {
  return index >= 0 && index < CellCount() ? _cells[static_cast<size_t>(index)].Body : nullptr;
}

engine::UiImage* ThemeGrid::CellOverlay(int index) const {
  return index >= 0 && index < CellCount() ? _cells[static_cast<size_t>(index)].Overlay : nullptr;
}

}  // namespace UI
