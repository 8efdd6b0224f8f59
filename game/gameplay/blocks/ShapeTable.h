// Per-type facts derived once from the shape catalogue: bounds, anchor, cells and board masks.
#pragma once

#include <array>
#include <cstdint>

#include "game/gameplay/blocks/BlockHelper.h"
#include "game/gameplay/board/BoardMask.h"

// What the board needs to know about one block type, computed at compile time.
struct ShapeInfo {
  // Matrix rows that hold at least one cell.
  int Rows = 0;
  // The widest row's cell count (every shape has one full-width row).
  int Columns = 0;
  // The matrix element addressed by a board position: (floor((Rows-1)/2), floor((Columns-1)/2)).
  int AnchorRow = 0;
  // Column of the anchor element.
  int AnchorColumn = 0;
  // Filled elements.
  int CellCount = 0;
  // Row of each filled element relative to the anchor, in row-major order.
  std::array<int8_t, 9> CellRow{};
  // Column of each filled element relative to the anchor.
  std::array<int8_t, 9> CellColumn{};
  // Bit offset of each filled element relative to the anchor's bit.
  std::array<int, 9> CellOffset{};
  // Anchor positions on the board where every cell of the shape lands on the board.
  BoardBits::Mask ValidAnchors = 0;
  // Cells covered with the anchor at each position (0 where the anchor is not valid).
  std::array<BoardBits::Mask, BoardBits::Cells> Footprints{};
};

namespace ShapeTableDetail {

// Derives the facts of one type from its matrix, following the layout rules of the blocks.
constexpr ShapeInfo Build(const BlockMatrix& matrix) {
  ShapeInfo info;
  for (const auto& row : matrix) {
    int filled = 0;
    for (int v : row) filled += v != 0 ? 1 : 0;
    if (filled > 0) ++info.Rows;
    if (filled > info.Columns) info.Columns = filled;
  }
  info.AnchorRow = (info.Rows - 1) / 2;
  info.AnchorColumn = (info.Columns - 1) / 2;
  for (int i = 0; i < BlockHelper::MatrixSize; ++i)
    for (int j = 0; j < BlockHelper::MatrixSize; ++j)
      if (matrix[i][j] != 0) {
        const int n = info.CellCount++;
        info.CellRow[n] = static_cast<int8_t>(i - info.AnchorRow);
        info.CellColumn[n] = static_cast<int8_t>(j - info.AnchorColumn);
        info.CellOffset[n] = (i - info.AnchorRow) * BoardBits::Columns + (j - info.AnchorColumn);
      }
  for (int row = 0; row < BoardBits::Rows; ++row)
    for (int col = 0; col < BoardBits::Columns; ++col) {
      BoardBits::Mask footprint = 0;
      bool onBoard = true;
      for (int n = 0; n < info.CellCount && onBoard; ++n) {
        const int r = row + info.CellRow[n];
        const int c = col + info.CellColumn[n];
        onBoard = r >= 0 && r < BoardBits::Rows && c >= 0 && c < BoardBits::Columns;
        if (onBoard) footprint |= BoardBits::Bit(BoardBits::IndexOf(r, c));
      }
      if (!onBoard) continue;
      info.ValidAnchors |= BoardBits::Bit(BoardBits::IndexOf(row, col));
      info.Footprints[BoardBits::IndexOf(row, col)] = footprint;
    }
  return info;
}

// The facts of every type.
constexpr std::array<ShapeInfo, 23> BuildAll() {
  std::array<ShapeInfo, 23> all{};
  for (int type = 0; type < BlockHelper::GetBlockCount(); ++type)
    all[type] = Build(BlockHelper::BlockData[type]);
  return all;
}

}  // namespace ShapeTableDetail

// The facts of every block type, indexed by type.
inline constexpr std::array<ShapeInfo, 23> ShapeTable = ShapeTableDetail::BuildAll();

// The facts of one type (any integer, reduced modulo 23).
inline const ShapeInfo& ShapeOf(int type) {
  return ShapeTable[BlockHelper::NormalizeType(type)];
}
