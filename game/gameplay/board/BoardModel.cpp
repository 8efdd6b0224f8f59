/*
 * Keeps the board twice, as an occupancy mask for fast tests and as a type per position for
 * colours and saving, and every change must update both. A placement is tested against the
 * precomputed footprint of its shape, written to both forms, then checked for full lines, which
 * are removed before listeners are told. The details of that pass collect in one reused result
 * that stays readable until the next placement call. Loading rebuilds both forms from a grid, and
 * saving reads the types back.
 */
#include "game/gameplay/board/BoardModel.h"

#include "engine/core/Log.h"
#include "game/gameplay/GameConstants.h"

namespace {

using BoardBits::Mask;

// Full-line masks, computed once.
struct LineMasks {
  std::array<Mask, BoardBits::Rows> Row{};
  std::array<Mask, BoardBits::Columns> Column{};
};

constexpr LineMasks buildLineMasks() {
  LineMasks masks;
  for (int i = 0; i < BoardBits::Rows; ++i) masks.Row[i] = BoardBits::RowMask(i);
  for (int i = 0; i < BoardBits::Columns; ++i) masks.Column[i] = BoardBits::ColumnMask(i);
  return masks;
}

constexpr LineMasks Lines = buildLineMasks();

bool onBoard(int row, int col) {
  return row >= 0 && col >= 0 && row < BoardBits::Rows && col < BoardBits::Columns;
}

}  // namespace

// Leaves the last placement's details and the subscribers of OnTileChanged as they are.
void BoardModel::OnReset() {
  _occupied = 0;
  _types.fill(EmptyType);
  _clearedBlocks = 0;
  _removedLineCount = 0;
}

// Off the board counts as not empty, so a caller probing past the edge sees a blocked position.
bool BoardModel::IsEmptyAt(int row, int col) const {
  return onBoard(row, col) && !BoardBits::Test(_occupied, BoardBits::IndexOf(row, col));
}

int BoardModel::TypeAt(int row, int col) const {
  return onBoard(row, col) ? _types[static_cast<size_t>(BoardBits::IndexOf(row, col))] : EmptyType;
}

bool BoardModel::CanPutBlockAt(const BlockModel& block, int row, int col) const {
  if (!block.HasShape() || !onBoard(row, col)) return false;
  const int index = BoardBits::IndexOf(row, col);
  const ShapeInfo& shape = block.Shape();
  // The anchor test is essential: an invalid anchor has footprint 0, which would overlap nothing
  // and pass as a fit.
  return BoardBits::Test(shape.ValidAnchors, index) &&
         (shape.Footprints[static_cast<size_t>(index)] & _occupied) == 0;
}

Mask BoardModel::AvailableMask(int type) const {
  const ShapeInfo& shape = ShapeOf(type);
  // The complement also sets bits 100 to 127, so it is cut back to the board before shifting could
  // bring them down onto real positions.
  const Mask free = ~_occupied & BoardBits::AllCells;
  // An anchor fits when the position of every cell, found at its fixed bit offset, is free.
  Mask fits = shape.ValidAnchors;
  // Type 1 has offsets 0 and 1: with bit 45 occupied, the first pass drops anchor 45 and the
  // second drops 44. Starting from ValidAnchors keeps a shape from wrapping into the next row, as
  // anchor 49 would by reaching bit 50.
  for (int n = 0; n < shape.CellCount && fits != 0; ++n)
    fits &= BoardBits::ShiftDown(free, shape.CellOffset[n]);
  return fits;
}

std::vector<BoardIndex> BoardModel::GetAvailableIndexes(const BlockModel& block) const {
  std::vector<BoardIndex> positions;
  if (!block.HasShape()) return positions;
  const Mask fits = AvailableMask(block.Type());
  positions.reserve(static_cast<size_t>(BoardBits::Count(fits)));
  BoardBits::ForEach(fits, [&](int index) {
    positions.push_back({index / BoardBits::Columns, index % BoardBits::Columns});
  });
  return positions;
}

void BoardModel::setCell(int index, int type) {
  _types[static_cast<size_t>(index)] = static_cast<int8_t>(type);
  if (type == EmptyType)
    _occupied &= ~BoardBits::Bit(index);
  else
    _occupied |= BoardBits::Bit(index);
}

bool BoardModel::PutBlockAt(const BlockModel& block, int row, int col, int& removedLines) {
  // Everything is reset before the fit test, so a refused placement never shows the cells or lines
  // of an earlier one. Clearing the vectors keeps their storage for reuse.
  PlacementResult& result = _lastPlacement;
  result.Placed = false;
  result.PlacedCells.clear();
  result.FullRows.clear();
  result.FullColumns.clear();
  result.RemovedCells.clear();
  result.RemovedLines = 0;
  result.ClearedCells = 0;
  result.BoardEmptied = false;
  result.Type = block.Type();
  result.At = {row, col};
  removedLines = 0;
  if (!CanPutBlockAt(block, row, col)) return false;

  const ShapeInfo& shape = block.Shape();
  const auto type = static_cast<int8_t>(block.Type());
  for (int n = 0; n < shape.CellCount; ++n) {
    // The fit test has already proved that every cell lies on the board, so the index needs no
    // further check.
    const BoardIndex cell{row + shape.CellRow[n], col + shape.CellColumn[n]};
    _types[static_cast<size_t>(BoardBits::IndexOf(cell.Row, cell.Column))] = type;
    result.PlacedCells.push_back(cell);
  }
  _occupied |= shape.Footprints[static_cast<size_t>(BoardBits::IndexOf(row, col))];

  // Rows and columns are both detected before anything is removed; clearing a row first would
  // break a full column that crosses it.
  Mask removed = 0;
  for (int r = 0; r < BoardBits::Rows; ++r)
    if ((_occupied & Lines.Row[r]) == Lines.Row[r]) {
      result.FullRows.push_back(r);
      removed |= Lines.Row[r];
    }
  for (int c = 0; c < BoardBits::Columns; ++c)
    if ((_occupied & Lines.Column[c]) == Lines.Column[c]) {
      result.FullColumns.push_back(c);
      removed |= Lines.Column[c];
    }
  const int fullRows = static_cast<int>(result.FullRows.size());
  const int fullColumns = static_cast<int>(result.FullColumns.size());
  _removedLineCount = fullRows + fullColumns;
  result.RemovedLines = _removedLineCount;

  if (_removedLineCount > 0) {
    // Each full column loses one cell to every full row, so crossings count once: two rows and one
    // column give 2 * 10 + (10 - 2) * 1 = 28.
    result.ClearedCells = fullRows * BoardBits::Columns + (BoardBits::Rows - fullRows) * fullColumns;
    _clearedBlocks += result.ClearedCells;
    constexpr float step = GameConstants::Timing::RemoveCellDelayStep;
    for (int r : result.FullRows)
      for (int c = 0; c < BoardBits::Columns; ++c) {
        const int index = BoardBits::IndexOf(r, c);
        // The type must be recorded before setCell overwrites it with EmptyType.
        result.RemovedCells.push_back(
            {r, c, _types[static_cast<size_t>(index)], true, static_cast<float>(c) * step});
        setCell(index, EmptyType);
      }
    for (int c : result.FullColumns)
      for (int r = 0; r < BoardBits::Rows; ++r) {
        const int index = BoardBits::IndexOf(r, c);
        if (!BoardBits::Test(_occupied, index)) continue;  // crossings went with their row
        // The delay grows upwards: row 9 starts at once and row 0 after nine steps.
        result.RemovedCells.push_back({r, c, _types[static_cast<size_t>(index)], false,
                                       static_cast<float>(BoardBits::Rows - 1 - r) * step});
        setCell(index, EmptyType);
      }
    result.BoardEmptied = _occupied == 0;
  }
  result.Placed = true;
  // Raised once the lines are gone and the result is complete, so handlers see the settled board.
  OnTileChanged.Raise(block, fullRows, fullColumns, _removedLineCount);
  removedLines = _removedLineCount;
  return true;
}

void BoardModel::loadBoard(const BoardGrid& grid) {
  // OnReset zeroes the counter, so it is carried across the reset.
  const int cleared = _clearedBlocks;
  OnReset();
  _clearedBlocks = cleared;
  int ignored = 0;
  for (size_t r = 0; r < grid.size() && r < static_cast<size_t>(BoardBits::Rows); ++r)
    for (size_t c = 0; c < grid[r].size() && c < static_cast<size_t>(BoardBits::Columns); ++c) {
      int type = grid[r][c];
      if (type == EmptyType) continue;
      if (type < 0) {
        ++ignored;
        continue;
      }
      // A type past the catalogue still becomes a cell: 25 is stored as 2.
      setCell(BoardBits::IndexOf(static_cast<int>(r), static_cast<int>(c)), BlockHelper::NormalizeType(type));
    }
  if (ignored > 0)
    engine::Log::Warning("Board: {} stored cells had a negative type and were left empty", ignored);
}

void BoardModel::OnLoadGameData(const BoardRecord& record) {
  loadBoard(record.Grid);
  // Must follow loadBoard, which puts back the count from before the load.
  _clearedBlocks = record.ClearedBlocks;
}

void BoardModel::OnSaving(BoardRecord& record) const {
  record.Grid = SaveGrid();
  record.ClearedBlocks = _clearedBlocks;
}

BoardGrid BoardModel::SaveGrid() const {
  BoardGrid grid(BoardBits::Rows, std::vector<int>(BoardBits::Columns, EmptyType));
  for (int r = 0; r < BoardBits::Rows; ++r)
    for (int c = 0; c < BoardBits::Columns; ++c) grid[r][c] = TypeAt(r, c);
  return grid;
}
