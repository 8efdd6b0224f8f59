// What one placement did, in the form the board view animates from.
#pragma once

#include <string_view>
#include <vector>

#include "game/gameplay/board/BoardIndex.h"

// One board cell taken away by a line removal, with the start of its removal animation.
struct RemovedCell {
  // Position it left.
  int Row = 0;
  // Column it left.
  int Column = 0;
  // Block type of the cell (its colour).
  int Type = 0;
  // True when it went with a row (rows sweep left to right, columns bottom up).
  bool IsRowAnim = true;
  // Seconds after the placement at which its animation starts.
  float Delay = 0;
};

// The result of the last PutBlockAt; vectors are reused from call to call.
struct PlacementResult {
  // True when the block was placed (false: it did not fit and nothing changed).
  bool Placed = false;
  // Type of the placed block.
  int Type = -1;
  // Anchor position the block was placed at.
  BoardIndex At;
  // Cells the block put on the board, matrix row-major order.
  std::vector<BoardIndex> PlacedCells;
  // Full rows, top to bottom.
  std::vector<int> FullRows;
  // Full columns, left to right.
  std::vector<int> FullColumns;
  // Full rows plus full columns.
  int RemovedLines = 0;
  // Distinct cells removed (added to ClearedBlocks).
  int ClearedCells = 0;
  // Removed cells in removal order: full rows first (each left to right), then the remaining cells of
  // the full columns (each bottom up).
  std::vector<RemovedCell> RemovedCells;
  // True when the removal left the board without any cell (the board-cleared bonus is due).
  bool BoardEmptied = false;

  // The sound of the removal; empty when no line was removed.
  std::string_view Sound() const { return RemovedLines > 0 ? std::string_view("sfx_clear_line") : ""; }
};
