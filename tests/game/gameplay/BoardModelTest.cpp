/*
 * Exercises the ten-by-ten board: where a block may go, what a placement changes, and how grids
 * are loaded and saved. The position search is compared with a plain fit test on random boards,
 * and the two have to agree on the board and just outside it. Placement tests go through
 * PutBlockAt, which returns whether the block went in, hands back the line count through its last
 * argument and leaves the details in LastPlacement, while loadBoard replaces the whole grid.
 */
#include <gtest/gtest.h>

#include <set>

#include "BoardText.h"
#include "engine/core/Random.h"
#include "game/gameplay/board/BoardModel.h"
#include "game/gameplay/board/PlainFit.h"

namespace {

struct CountCase {
  int type;
  int positions;
  int firstRow, lastRow, firstColumn, lastColumn;  // anchor range
};

TEST(BoardModel, PositionCountsOnTheEmptyBoard) {
  // The count is (11 - rows) x (11 - columns). For type 4, one row by five columns, that is 10 x 6
  // = 60; its anchor is column 2 of the shape, so anchors run from 2 to 7.
  const CountCase cases[] = {
      {0, 100, 0, 9, 0, 9}, {4, 60, 0, 9, 2, 7},  {3, 70, 0, 9, 1, 7},
      {17, 81, 0, 8, 0, 8}, {18, 64, 1, 8, 1, 8},
  };
  const BoardModel board;
  for (const CountCase& c : cases) {
    const auto positions = board.GetAvailableIndexes(BlockModel(c.type));
    // Positions come row by row, so front and back are the extreme anchors. The size is asserted
    // first because front and back of an empty vector are undefined.
    ASSERT_EQ(static_cast<int>(positions.size()), c.positions) << "type " << c.type;
    EXPECT_EQ(positions.front(), (BoardIndex{c.firstRow, c.firstColumn})) << "type " << c.type;
    EXPECT_EQ(positions.back(), (BoardIndex{c.lastRow, c.lastColumn})) << "type " << c.type;
  }
}

TEST(BoardModel, FitTestRefusesAnchorsOffTheBoardAndCellsOffIt) {
  const BoardModel board;
  const BlockModel corner(10);  // .# / ##, anchor on the empty top-left element
  EXPECT_TRUE(board.CanPutBlockAt(corner, 0, 0));
  // The block's second row would be row 10.
  EXPECT_FALSE(board.CanPutBlockAt(corner, 9, 0));
  EXPECT_FALSE(board.CanPutBlockAt(BlockModel(0), -1, 0));
  EXPECT_FALSE(board.CanPutBlockAt(BlockModel(0), 0, -1));
  EXPECT_FALSE(board.CanPutBlockAt(BlockModel(0), 10, 0));
  EXPECT_FALSE(board.CanPutBlockAt(BlockModel(), 0, 0));
  EXPECT_FALSE(board.IsEmptyAt(-1, 3));
  EXPECT_FALSE(board.IsEmptyAt(3, 10));

  BoardModel placed;
  // A start value of -1 shows that a placement without lines writes 0 itself.
  int lines = -1;
  ASSERT_TRUE(placed.PutBlockAt(corner, 0, 0, lines));
  EXPECT_EQ(lines, 0);
  EXPECT_TRUE(placed.IsEmptyAt(0, 0));
  EXPECT_FALSE(placed.IsEmptyAt(0, 1));
  EXPECT_FALSE(placed.IsEmptyAt(1, 0));
  EXPECT_FALSE(placed.IsEmptyAt(1, 1));
  EXPECT_EQ(placed.TypeAt(1, 1), 10);
}

// The mask-based positions must agree with the element-by-element fit test on any board.
TEST(BoardModel, AvailablePositionsMatchThePlainFitTestOnRandomBoards) {
  // The fixed seed makes a failing round repeatable.
  engine::Random random(99);
  for (int round = 0; round < 300; ++round) {
    BoardGrid grid(10, std::vector<int>(10, -1));
    const float fill = random.RangeFloat(0.0f, 0.9f);
    for (auto& row : grid)
      for (int& cell : row) cell = random.Value() < fill ? random.Range(0, 23) : -1;
    BoardModel board;
    board.loadBoard(grid);
    for (int type = 0; type < 23; ++type) {
      const BlockModel block(type);
      ASSERT_EQ(board.GetAvailableIndexes(block), PlainFit::GetAvailableIndexes(board, block))
          << "round " << round << " type " << type;
      // One ring of anchors outside the board is included, because a block can still have cells on
      // the board there: a 2 x 2 square at (-1, 0) covers two.
      for (int r = -1; r <= 10; ++r)
        for (int c = -1; c <= 10; ++c)
          ASSERT_EQ(board.CanPutBlockAt(block, r, c), PlainFit::CanPutBlockAt(board, block, r, c));
    }
  }
}

TEST(BoardModel, PuttingWhereTheBlockDoesNotFitChangesNothing) {
  BoardModel board = BoardFromText({"#.........", "..........", "..........", "..........", "#........."});
  const BoardGrid before = board.SaveGrid();
  int lines = 7;
  // (0, 0) is taken, and a refusal must overwrite the 7 with 0.
  EXPECT_FALSE(board.PutBlockAt(BlockModel(17), 0, 0, lines));
  EXPECT_EQ(lines, 0);
  EXPECT_FALSE(board.PutBlockAt(BlockModel(8), 0, 9, lines));  // lower cells off the board
  EXPECT_EQ(board.SaveGrid(), before);
  EXPECT_FALSE(board.LastPlacement().Placed);
}

// Two rows and a column at once: 28 distinct cells, rows sweep left to right, then the column's
// remaining cells bottom up; crossings leave with their row.
TEST(BoardModel, RemovesFullRowsThenColumnsInViewOrder) {
  BoardModel board = BoardFromText({
      "#########.",  // row 0 full once (0,9) is filled
      "#########.",  // row 1 likewise
      ".........#",
      ".........#",
      ".........#",
      ".........#",
      ".........#",
      ".........#",
      ".........#",
      ".........#",
  });
  int events = 0;
  // One placement raises one event, with its three lines reported together.
  board.OnTileChanged.Subscribe([&](const BlockModel& block, int rows, int cols, int lines) {
    ++events;
    EXPECT_EQ(block.Type(), 5);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 1);
    EXPECT_EQ(lines, 3);
  });
  int lines = 0;
  ASSERT_TRUE(board.PutBlockAt(BlockModel(5), 0, 9, lines));  // # / # with its anchor on top
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(board.ClearedBlocks(), 28);
  EXPECT_TRUE(board.IsEmptyBoard());
  const PlacementResult& result = board.LastPlacement();
  EXPECT_EQ(result.FullRows, (std::vector<int>{0, 1}));
  EXPECT_EQ(result.FullColumns, (std::vector<int>{9}));
  EXPECT_TRUE(result.BoardEmptied);
  EXPECT_EQ(result.Sound(), "sfx_clear_line");
  ASSERT_EQ(result.RemovedCells.size(), 28u);
  EXPECT_EQ(result.RemovedCells[0].Column, 0);
  EXPECT_FLOAT_EQ(result.RemovedCells[9].Delay, 9 * 0.045f);
  EXPECT_TRUE(result.RemovedCells[19].IsRowAnim);
  // Entries 0 to 19 hold the two rows. The column's eight cells follow from top to bottom, but
  // their delay counts from the bottom, (9 - row) * 0.045: row 2 waits seven steps and row 9 none.
  const RemovedCell& firstOfColumn = result.RemovedCells[20];
  EXPECT_EQ(firstOfColumn.Row, 2);
  EXPECT_FALSE(firstOfColumn.IsRowAnim);
  EXPECT_FLOAT_EQ(firstOfColumn.Delay, 7 * 0.045f);
  EXPECT_EQ(result.RemovedCells[27].Row, 9);
  EXPECT_FLOAT_EQ(result.RemovedCells[27].Delay, 0.0f);
  EXPECT_EQ(result.RemovedCells[9].Type, 5);  // (0, 9) came with the block
  std::set<std::pair<int, int>> distinct;
  for (const auto& cell : result.RemovedCells) distinct.insert({cell.Row, cell.Column});
  EXPECT_EQ(distinct.size(), 28u);
}

TEST(BoardModel, SaveAndLoadKeepTypesAndClearedBlocks) {
  BoardGrid grid(10, std::vector<int>(10, -1));
  grid[0][0] = 3;
  grid[9][9] = 22;
  // 0 is a real type; an empty cell is -1.
  grid[4][5] = 0;
  BoardModel board;
  board.OnLoadGameData({grid, 41});
  BoardRecord saved;
  board.OnSaving(saved);
  EXPECT_EQ(saved.Grid, grid);
  EXPECT_EQ(saved.ClearedBlocks, 41);
  EXPECT_EQ(board.CellCountOnBoard(), 3);

  board.loadBoard({});  // no rows: an empty board, ClearedBlocks kept
  EXPECT_TRUE(board.IsEmptyBoard());
  EXPECT_EQ(board.ClearedBlocks(), 41);
  board.OnReset();
  EXPECT_EQ(board.ClearedBlocks(), 0);
}

TEST(BoardModel, BadStoredCellsNeverBreakTheBoard) {
  BoardGrid grid = {{-7, 23, 99}, {5}};      // short rows, a negative type and types past the catalogue
  grid.resize(12, std::vector<int>(12, 1));  // and rows and columns beyond the board
  BoardModel board;
  // Types past the catalogue wrap by 23 (99 becomes 7), negative types and missing cells load as
  // empty, and the surplus rows and columns are ignored. Rows 2 to 9 arrive full and stay, since
  // loading doesn't clear lines; with the three cells of the short rows that makes 83.
  board.loadBoard(grid);
  EXPECT_TRUE(board.IsEmptyAt(0, 0));
  EXPECT_EQ(board.TypeAt(0, 1), 0);
  EXPECT_EQ(board.TypeAt(0, 2), 99 % 23);
  EXPECT_EQ(board.TypeAt(1, 0), 5);
  EXPECT_TRUE(board.IsEmptyAt(1, 1));
  EXPECT_EQ(board.TypeAt(9, 9), 1);
  EXPECT_EQ(board.CellCountOnBoard(), 3 + 8 * 10);
}

}  // namespace
