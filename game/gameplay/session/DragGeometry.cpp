/*
 * Maps a finger position to the place a dragged block is drawn, and a fractional board index to
 * the cell a release names. getBlockPosition goes from screen pixels through a screen fraction to
 * centred canvas units. RoundToBoardIndex handles the drop and leaves ties to RoundHalfToEven.
 */
#include "game/gameplay/session/DragGeometry.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/GameConstants.h"
#include "game/gameplay/blocks/BlockHelper.h"

namespace {
// Canvas units a block is lifted per row of its height.
constexpr float LiftPerRow = 46;
// Canvas units every block is lifted above the finger.
constexpr float BaseLift = 135;
}  // namespace

float DragGeometry::ComputeBlockPositionMinY(float screenHeight, bool isTallScreen, float safeAreaBottom) {
  return isTallScreen ? screenHeight * 0.09f + safeAreaBottom : screenHeight * 0.025f;
}

engine::Vec2 DragGeometry::getBlockPosition(int blockType, engine::Vec2 p) const {
  const float y = std::max(p.y, BlockPositionMinY);
  // A zero screen size falls back to the middle instead of dividing by zero.
  const float vx = ScreenWidth > 0 ? p.x / ScreenWidth : 0.5f;
  const float vy = ScreenHeight > 0 ? y / ScreenHeight : 0.5f;
  float x = (vx - 0.5f) * CanvasWidth;
  float canvasY = (vy - 0.5f) * CanvasHeight;
  if (IsTallScreen) {
    x /= GameConstants::GameplayConfig::iPhoneX_DefaultScale;
    canvasY /= GameConstants::GameplayConfig::iPhoneX_DefaultScale;
  }
  const int type = BlockHelper::NormalizeType(blockType);
  // Added after the tall-screen division, so the lift is the same canvas distance on both layouts:
  // a height of 3 gives 3 x 46 + 135 = 273.
  canvasY += GameConstants::BlockHeights[static_cast<size_t>(type)] * LiftPerRow + BaseLift;
  return {x, canvasY};
}

int RoundHalfToEven(float value) {
  // Spelled out rather than left to the floating-point rounding mode.
  const double floor = std::floor(static_cast<double>(value));
  const double fraction = static_cast<double>(value) - floor;
  const int down = static_cast<int>(floor);
  if (fraction > 0.5) return down + 1;
  if (fraction < 0.5) return down;
  // Exactly half: -1.5 has down = -2, which is even and stays, while -0.5 has down = -1 and moves
  // up to 0.
  return down % 2 == 0 ? down : down + 1;
}

BoardIndex RoundToBoardIndex(float fractionalRow, float fractionalColumn, int blockRows, int blockColumns) {
  // An index of 3.2 for a two-row block becomes 2.7 and rounds to row 3.
  const float r = blockRows % 2 == 0 ? fractionalRow - 0.5f : fractionalRow;
  const float c = blockColumns % 2 == 0 ? fractionalColumn - 0.5f : fractionalColumn;
  return {RoundHalfToEven(r), RoundHalfToEven(c)};
}
