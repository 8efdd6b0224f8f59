/*
 * Tries every legal placement of each tray block, values the board that would remain and keeps the
 * best one. ChooseMove takes the legal anchors from the board, joins the block's footprint to the
 * occupancy, lets fullLines find the completed lines and hands Evaluate the cells that are left.
 * All of it works on bit masks held by value, so trying a placement leaves the board unchanged.
 */
#include "game/gameplay/bot/GreedyPlayer.h"

#include <limits>

namespace {

using BoardBits::Mask;

constexpr Mask columnMask(int col) {
  return BoardBits::ColumnMask(col);
}

constexpr Mask NotFirstColumn = BoardBits::AllCells & ~columnMask(0);
constexpr Mask NotLastColumn = BoardBits::AllCells & ~columnMask(BoardBits::Columns - 1);
constexpr Mask NotLastRow = BoardBits::AllCells & ~BoardBits::RowMask(BoardBits::Rows - 1);

// The full lines of an occupancy, as one mask of their cells, and their count.
Mask fullLines(Mask occupied, int& lines) {
  Mask removed = 0;
  lines = 0;
  for (int i = 0; i < BoardBits::Rows; ++i) {
    const Mask row = BoardBits::RowMask(i);
    if ((occupied & row) == row) {
      removed |= row;
      ++lines;
    }
    // One index serves rows and columns, so all columns are covered only while the board is
    // square. Both tests read the untouched occupancy, so a full row and a full column that cross
    // count as two lines.
    const Mask col = columnMask(i);
    if ((occupied & col) == col) {
      removed |= col;
      ++lines;
    }
  }
  return removed;
}

}  // namespace

// A lone occupied cell on an empty board costs 4 in the middle (two edges each way) but 2 in a
// corner, because the board's border is no edge.
int GreedyPlayer::Evaluate(Mask occupied, int lines) {
  const Mask free = ~occupied & BoardBits::AllCells;
  // Bit i compares cell i with its right (horizontal) or lower (vertical) neighbour.
  const Mask horizontalEdges = (free ^ (free >> 1)) & NotLastColumn;
  const Mask verticalEdges = (free ^ (free >> BoardBits::Columns)) & NotLastRow;
  // A shift by one carries a cell across the row end, so the column masks drop those false
  // neighbours.
  const Mask freeNeighbour = ((free >> 1) & NotLastColumn) | ((free << 1) & NotFirstColumn) |
                             (free >> BoardBits::Columns) |
                             ((free << BoardBits::Columns) & BoardBits::AllCells);
  const Mask isolated = free & ~freeNeighbour;
  return 100 * lines - BoardBits::Count(horizontalEdges) - BoardBits::Count(verticalEdges) -
         10 * BoardBits::Count(isolated);
}

std::optional<GreedyPlayer::Move> GreedyPlayer::ChooseMove(const BoardModel& board, const TrayTypes& tray) {
  std::optional<Move> best;
  int bestValue = std::numeric_limits<int>::min();
  const Mask occupied = board.Occupancy();
  for (int slot = 0; slot < static_cast<int>(tray.size()); ++slot) {
    const int type = tray[static_cast<size_t>(slot)];
    if (type == MoveRules::EmptySlot) continue;
    const ShapeInfo& shape = ShapeOf(type);
    BoardBits::ForEach(board.AvailableMask(type), [&](int index) {
      const Mask placed = occupied | shape.Footprints[static_cast<size_t>(index)];
      int lines = 0;
      const Mask removed = fullLines(placed, lines);
      const int value = Evaluate(placed & ~removed, lines);
      // The strict comparison keeps the first of equal placements, so a lower slot wins a tie.
      if (value > bestValue) {
        bestValue = value;
        best = Move{slot, {index / BoardBits::Columns, index % BoardBits::Columns}};
      }
    });
  }
  return best;
}
