// Where a dragged block is drawn for a finger position, and which board position a release names.
#pragma once

#include "engine/core/Math.h"
#include "game/gameplay/board/BoardIndex.h"

// The screen and canvas sizes the drag maths needs. Screen pixels have their origin at the lower
// left with y up; canvas units have their origin at the canvas centre.
struct DragGeometry {
  // Screen width in pixels.
  float ScreenWidth = 1080;
  // Screen height in pixels.
  float ScreenHeight = 1920;
  // Canvas width in canvas units.
  float CanvasWidth = 1080;
  // Canvas height in canvas units.
  float CanvasHeight = 1920;
  // The tall-screen (notched) layout is in force.
  bool IsTallScreen = false;
  // Lowest screen y used for dragging (pixels); see BlockPositionMinY.
  float BlockPositionMinY = 0;

  // The lowest drag height: 2.5 % of the screen height, or on the tall layout 9 % plus the lower
  // edge of the safe area, so a block never hides under the finger at the bottom edge.
  static float ComputeBlockPositionMinY(float screenHeight, bool isTallScreen, float safeAreaBottom);

  // The block's position in the drag zone (canvas units) for the finger at screen point p: the
  // finger's height is clamped to the lowest drag height, the point is mapped through the viewport
  // to the canvas, divided by the tall-screen scale on that layout, and lifted by the block's height
  // so it floats above the finger (taller blocks higher).
  engine::Vec2 getBlockPosition(int blockType, engine::Vec2 p) const;
};

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), so a block
// dropped exactly between two cells lands on the even one.
int RoundHalfToEven(float value);

// The board position a released block names, from the fractional board index (r, c) of its drag
// position: odd extents round the index itself; even extents round index - 0.5, because the anchor
// of an even-sized block sits left of / above its centre.
BoardIndex RoundToBoardIndex(float fractionalRow, float fractionalColumn, int blockRows, int blockColumns);
