// A board position: row 0 at the top, column 0 at the left.
#pragma once

// One (row, column) pair of the board.
struct BoardIndex {
  // Row, 0 at the top.
  int Row = 0;
  // Column, 0 at the left.
  int Column = 0;

  // Positions compare by row, then column.
  friend constexpr bool operator==(const BoardIndex&, const BoardIndex&) = default;
};
