// Where the tutorial's hand starts and ends for a block carried from the tray to its target.
#pragma once

#include "engine/core/Math.h"

// The two ends of the hand's path, in the space of the board and tray (canvas units).
struct TutorialHandPath {
  // Under the block in the tray.
  engine::Vec2 Start;
  // Under the target, so the block held above the finger covers its landing cells.
  engine::Vec2 End;
  // Distance between two neighbouring tiles.
  float Pitch = 0;

  // The path for a block of rows x columns at blockPosition whose anchor tile has its lower left
  // corner at targetTileCorner; pitch is the tile distance.
  static TutorialHandPath For(engine::Vec2 blockPosition, engine::Vec2 targetTileCorner, float pitch, int rows,
                              int columns);
};
