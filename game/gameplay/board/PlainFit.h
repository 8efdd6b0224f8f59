// The fit test written the obvious way (every position, every matrix element), kept as the reference
// the mask-based board is checked and measured against.
#pragma once

#include <vector>

#include "game/gameplay/blocks/BlockModel.h"
#include "game/gameplay/board/BoardModel.h"

namespace PlainFit {

// True when the block fits with its anchor at (row, col), checked element by element.
inline bool CanPutBlockAt(const BoardModel& board, const BlockModel& block, int row, int col) {
  if (row < 0 || col < 0 || row >= BoardModel::Rows() || col >= BoardModel::Columns()) return false;
  const int top = row - (block.Rows() - 1) / 2;
  const int left = col - (block.Columns() - 1) / 2;
  for (int i = 0; i < BlockHelper::MatrixSize; ++i)
    for (int j = 0; j < BlockHelper::MatrixSize; ++j)
      if (block.CellAt(i, j) && !board.IsEmptyAt(top + i, left + j)) return false;
  return true;
}

// Every position where the block fits, row-major order.
inline std::vector<BoardIndex> GetAvailableIndexes(const BoardModel& board, const BlockModel& block) {
  std::vector<BoardIndex> positions;
  for (int row = 0; row < BoardModel::Rows(); ++row)
    for (int col = 0; col < BoardModel::Columns(); ++col)
      if (CanPutBlockAt(board, block, row, col)) positions.push_back({row, col});
  return positions;
}

}  // namespace PlainFit
