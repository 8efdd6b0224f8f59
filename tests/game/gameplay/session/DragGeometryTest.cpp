#include <gtest/gtest.h>

#include "game/gameplay/session/DragGeometry.h"

namespace {

TEST(DragGeometryTest, HalvesRoundToTheEvenNeighbour) {
  struct Case {
    float value;
    int expected;
  };
  for (const Case c :
       {Case{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {4.1f, 4}, {2.9f, 3}, {0.49f, 0}, {8.51f, 9}})
    EXPECT_EQ(RoundHalfToEven(c.value), c.expected) << c.value;
}

TEST(DragGeometryTest, EvenExtentsRoundHalfACellEarlier) {
  // A 2 x 2 square at (4.6, 3.4): 4.1 and 2.9 round to (4, 3).
  EXPECT_EQ(RoundToBoardIndex(4.6f, 3.4f, 2, 2), (BoardIndex{4, 3}));
  // A single cell takes the nearest position; 3.5 between rows 3 and 4 goes to the even 4.
  EXPECT_EQ(RoundToBoardIndex(3.5f, 6.4f, 1, 1), (BoardIndex{4, 6}));
  // A 1 x 4 bar exactly on (2, 2.5) goes to column 2 (2.0 after the half-cell shift).
  EXPECT_EQ(RoundToBoardIndex(2.0f, 2.5f, 1, 4), (BoardIndex{2, 2}));
}

TEST(DragGeometryTest, BlockFloatsAboveTheFingerByItsHeight) {
  DragGeometry geometry;  // 1080 x 1920 screen and canvas
  geometry.BlockPositionMinY = DragGeometry::ComputeBlockPositionMinY(1920, false, 0);
  EXPECT_FLOAT_EQ(geometry.BlockPositionMinY, 48);
  // The screen centre maps to the canvas origin, lifted 46 per row plus 135.
  EXPECT_EQ(geometry.getBlockPosition(0, {540, 960}), (engine::Vec2{0, 181}));
  EXPECT_EQ(geometry.getBlockPosition(8, {540, 960}), (engine::Vec2{0, 5 * 46 + 135}));
  // Below the lowest drag height the block is placed as if the finger were at that height.
  EXPECT_EQ(geometry.getBlockPosition(0, {540, 0}), geometry.getBlockPosition(0, {540, 48}));
}

TEST(DragGeometryTest, TallLayoutDividesByItsScaleBeforeTheLift) {
  DragGeometry geometry{1080, 2400, 1080, 2400, true, 0};
  geometry.BlockPositionMinY = DragGeometry::ComputeBlockPositionMinY(2400, true, 30);
  EXPECT_FLOAT_EQ(geometry.BlockPositionMinY, 2400 * 0.09f + 30);
  const engine::Vec2 p = geometry.getBlockPosition(17, {1080, 1800});
  EXPECT_FLOAT_EQ(p.x, 540 / 0.85f);
  EXPECT_FLOAT_EQ(p.y, 600 / 0.85f + 2 * 46 + 135);
}

}  // namespace
