// The 10 x 10 board as rules: which position holds which block type, placement and line removal.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/gameplay/RulesEvent.h"
#include "game/gameplay/blocks/BlockModel.h"
#include "game/gameplay/board/BoardMask.h"
#include "game/gameplay/board/Placement.h"

// The board cells as stored in a saved game: Rows rows of Columns types, -1 for an empty position.
using BoardGrid = std::vector<std::vector<int>>;

// The board's part of the saved game, which the saved-game record maps field by field.
struct BoardRecord {
  // Cell types row by row, -1 empty.
  BoardGrid Grid;
  // Cells removed by line clears in the game.
  int ClearedBlocks = 0;
};

// The board model behind the board component. Occupancy lives in a 128-bit mask so that the fit
// test, the move check and the line check are a few word operations; the types are kept beside it
// for colours and the saved game.
class BoardModel {
 public:
  // The value of an empty position in grids and TypeAt.
  static constexpr int EmptyType = -1;

  // An empty board.
  BoardModel() { OnReset(); }

  // Board height (always 10).
  static constexpr int Rows() { return BoardBits::Rows; }
  // Board width (always 10).
  static constexpr int Columns() { return BoardBits::Columns; }

  // Empties the board and sets ClearedBlocks to 0 (a new game).
  void OnReset();
  // False off the board; true exactly when no cell occupies the position.
  bool IsEmptyAt(int row, int col) const;
  // The block type of the cell at the position, EmptyType when empty or off the board.
  int TypeAt(int row, int col) const;
  // The fit test: the anchor position lies on the board and every cell lands on an empty position.
  bool CanPutBlockAt(const BlockModel& block, int row, int col) const;
  // Every anchor position where the block fits, rows 0 to 9, within a row columns 0 to 9.
  std::vector<BoardIndex> GetAvailableIndexes(const BlockModel& block) const;
  // The positions of GetAvailableIndexes as a mask (bit row * 10 + col); 0 when the block fits nowhere.
  BoardBits::Mask AvailableMask(int type) const;
  // True when the block fits somewhere; cheaper than listing the positions.
  bool HasAvailablePosition(const BlockModel& block) const {
    return block.HasShape() && AvailableMask(block.Type()) != 0;
  }
  // True when no position holds a cell.
  bool IsEmptyBoard() const { return _occupied == 0; }
  // Number of occupied positions.
  int CellCountOnBoard() const { return BoardBits::Count(_occupied); }
  // The occupancy mask.
  BoardBits::Mask Occupancy() const { return _occupied; }

  // Places the block with its anchor at (row, col), removes every full row and then every full column,
  // raises OnTileChanged and sets removedLines. Where the block does not fit nothing changes,
  // removedLines is 0 and the result is false. The details are in LastPlacement().
  bool PutBlockAt(const BlockModel& block, int row, int col, int& removedLines);
  // What the last PutBlockAt call did.
  const PlacementResult& LastPlacement() const { return _lastPlacement; }
  // Lines removed by the last placement.
  int RemovedLineCount() const { return _removedLineCount; }
  // Cells removed by line clears in this game.
  int ClearedBlocks() const { return _clearedBlocks; }

  // Raised once per placement with (block, full rows, full columns, lines removed).
  RulesEvent<const BlockModel&, int, int, int> OnTileChanged;

  // Replaces the cells by those of the grid (ClearedBlocks untouched). Missing rows or cells are empty,
  // negative types are empty and types past the catalogue are reduced modulo 23.
  void loadBoard(const BoardGrid& grid);
  // Restores the board's part of a saved game.
  void OnLoadGameData(const BoardRecord& record);
  // Writes the board's part of a saved game.
  void OnSaving(BoardRecord& record) const;
  // The cells as a grid, row by row, EmptyType for empty positions.
  BoardGrid SaveGrid() const;

 private:
  // Sets one position (EmptyType empties it).
  void setCell(int index, int type);

  // Occupied positions.
  BoardBits::Mask _occupied = 0;
  // Block type per position, EmptyType where empty.
  std::array<int8_t, BoardBits::Cells> _types{};
  // Cells removed by line clears in this game.
  int _clearedBlocks = 0;
  // Lines removed by the last placement.
  int _removedLineCount = 0;
  // Details of the last placement, reused between calls.
  PlacementResult _lastPlacement;
};
