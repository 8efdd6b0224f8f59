/*
 * Checks the block catalogue against a hand-written table of bounds and cell counts, then the
 * rotation rules and the model built on it. The table drives the shape and height tests, while the
 * rotation tests compare type numbers first and the cells themselves second, so a wrong cycle and
 * a wrong matrix show up separately. A block's type number picks its matrix, and a rotation has to
 * move the two together.
 */
#include <gtest/gtest.h>

#include "game/gameplay/GameConstants.h"
#include "game/gameplay/blocks/BlockHelper.h"
#include "game/gameplay/blocks/BlockModel.h"

namespace {

struct ShapeCase {
  int type;
  int rows;
  int columns;
  int cells;
};

// Bounds and cell counts of the whole catalogue, as the shape table lists them.
const ShapeCase kShapes[] = {
    {0, 1, 1, 1},  {1, 1, 2, 2},  {2, 1, 3, 3},  {3, 1, 4, 4},  {4, 1, 5, 5},  {5, 2, 1, 2},
    {6, 3, 1, 3},  {7, 4, 1, 4},  {8, 5, 1, 5},  {9, 2, 2, 3},  {10, 2, 2, 3}, {11, 2, 2, 3},
    {12, 2, 2, 3}, {13, 3, 3, 5}, {14, 3, 3, 5}, {15, 3, 3, 5}, {16, 3, 3, 5}, {17, 2, 2, 4},
    {18, 3, 3, 9}, {19, 3, 2, 4}, {20, 2, 3, 4}, {21, 3, 2, 4}, {22, 2, 3, 4},
};

TEST(BlockHelper, EveryShapeHasItsBoundsAndCells) {
  ASSERT_EQ(BlockHelper::GetBlockCount(), 23);
  for (const ShapeCase& c : kShapes) {
    const BlockModel block(c.type);
    EXPECT_EQ(block.Rows(), c.rows) << "type " << c.type;
    EXPECT_EQ(block.Columns(), c.columns) << "type " << c.type;
    EXPECT_EQ(block.CellCount(), c.cells) << "type " << c.type;
  }
  EXPECT_EQ(BlockModel(BlockHelper::BIG_SQUARE_BLOCK).CellCount(), 9);
  EXPECT_EQ(BlockModel(BlockHelper::HORIZONTAL_5_BLOCK).Columns(), 5);
}

TEST(BlockHelper, BlockHeightsLiftTallLShapesLikeTwoRowBlocks) {
  for (const ShapeCase& c : kShapes) {
    const float expected = (c.type == 19 || c.type == 21) ? 2.0f : static_cast<float>(c.rows);
    EXPECT_EQ(GameConstants::BlockHeights[static_cast<size_t>(c.type)], expected) << "type " << c.type;
  }
}

// 23 is past the catalogue and comes back unchanged here, whereas the BlockModel constructor would
// wrap it to 0.
TEST(BlockHelper, RotationFollowsTheCyclesAndFixedTypesStay) {
  const std::pair<int, int> cases[] = {{17, 17}, {9, 12},  {14, 13}, {22, 19}, {5, 1}, {1, 5},
                                       {12, 11}, {13, 15}, {0, 0},   {18, 18}, {8, 4}, {23, 23}};
  for (auto [from, to] : cases) EXPECT_EQ(BlockHelper::RotateBlock(from), to) << "from " << from;
}

// Each rotation step must be the quarter turn clockwise of the shape it comes from.
TEST(BlockHelper, EachRotationStepIsAQuarterTurnClockwise) {
  for (int type = 0; type < BlockHelper::GetBlockCount(); ++type) {
    const BlockModel block(type);
    const BlockModel next = block.CloneRotateBlock();
    if (next.Type() == type) continue;
    // The row count has to match before cells of next are read by swapped indexes. Element (i, j)
    // lands at (j, rows - 1 - i): in the 1 x 2 bar, (0, 1) goes to (1, 0).
    ASSERT_EQ(next.Rows(), block.Columns()) << "type " << type;
    for (int i = 0; i < block.Rows(); ++i)
      for (int j = 0; j < block.Columns(); ++j)
        EXPECT_EQ(block.CellAt(i, j), next.CellAt(j, block.Rows() - 1 - i)) << "type " << type;
    EXPECT_EQ(next.CellCount(), block.CellCount());
  }
}

TEST(BlockHelper, TypesAreReducedModuloTheCatalogue) {
  EXPECT_EQ(BlockModel(23).Type(), 0);
  EXPECT_EQ(BlockModel(41).Type(), 18);
  // The C++ remainder of -1 is -1, so a negative type needs 23 added to land on 22.
  EXPECT_EQ(BlockModel(-1).Type(), 22);
  EXPECT_EQ(BlockHelper::CloneBlockMatrix(23), BlockHelper::BlockData[0]);
  BlockModel none;
  EXPECT_EQ(none.CellCount(), 0);
  EXPECT_FALSE(none.HasShape());
}

// The anchor cell is the middle element rounded towards the top left, (rows - 1) / 2 and (columns
// - 1) / 2, whether or not it is filled: five columns give 2, two give 0. The Anchor values fit
// 0.2 for each cell of that offset.
TEST(BlockModel, AnchorAndAnchorCell) {
  const BlockModel corner(10);  // .# / ##
  EXPECT_EQ(corner.AnchorCell(), (BoardIndex{0, 0}));
  EXPECT_FALSE(corner.CellAt(0, 0));
  const BlockModel bar(4);
  EXPECT_EQ(bar.AnchorCell(), (BoardIndex{0, 2}));
  EXPECT_FLOAT_EQ(bar.Anchor().x, 0.4f);
  EXPECT_FLOAT_EQ(bar.Anchor().y, 0.0f);
  const BlockModel square(18);
  EXPECT_EQ(square.AnchorCell(), (BoardIndex{1, 1}));
  EXPECT_FLOAT_EQ(square.Anchor().y, 0.2f);
  EXPECT_EQ(corner.Footprint(0, 0), (std::vector<BoardIndex>{{0, 1}, {1, 0}, {1, 1}}));
}

TEST(BlockModel, RotateInPlaceAndCloneLeaveTheRightTypes) {
  BlockModel block(3);
  const BlockModel clone = block.CloneRotateBlock();
  EXPECT_EQ(clone.Type(), 7);
  EXPECT_EQ(block.Type(), 3);
  block.RotateBlock();
  EXPECT_EQ(block.Type(), 7);
  EXPECT_EQ(block.Matrix(), BlockHelper::BlockData[7]);
}

}  // namespace
