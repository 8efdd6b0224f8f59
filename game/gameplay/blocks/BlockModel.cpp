/*
 * Fills a block from the shape catalogue and answers where its cells lie, relative to itself or on
 * a board.
 */
#include "game/gameplay/blocks/BlockModel.h"

void BlockModel::Build(int type) {
  _type = BlockHelper::NormalizeType(type);
  _blockMatrix = BlockHelper::CloneBlockMatrix(_type);
}

// Type 3, four cells wide and one high, gives x = 3 / 5 * 0.5 = 0.3 and y = 0.
BlockModel::AnchorPoint BlockModel::Anchor() const {
  constexpr float size = BlockHelper::MatrixSize;
  return {static_cast<float>(Columns() - 1) / size * 0.5f, static_cast<float>(Rows() - 1) / size * 0.5f};
}

bool BlockModel::CellAt(int row, int col) const {
  if (row < 0 || col < 0 || row >= BlockHelper::MatrixSize || col >= BlockHelper::MatrixSize) return false;
  return _blockMatrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != 0;
}

std::vector<BoardIndex> BlockModel::Footprint(int row, int col) const {
  std::vector<BoardIndex> cells;
  // Without a shape the type is -1, which Shape() would use as a table index.
  if (!HasShape()) return cells;
  const ShapeInfo& shape = Shape();
  cells.reserve(static_cast<std::size_t>(shape.CellCount));
  for (int n = 0; n < shape.CellCount; ++n)
    cells.push_back({row + shape.CellRow[n], col + shape.CellColumn[n]});
  return cells;
}
