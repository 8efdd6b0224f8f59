#include "game/gameplay/tutorial/TutorialHandPath.h"

TutorialHandPath TutorialHandPath::For(engine::Vec2 p, engine::Vec2 v, float c, int rows, int columns) {
  const float e = c / 2;
  const auto r = static_cast<float>(rows);
  const auto k = static_cast<float>(columns);
  // The end lies a little left of and below the middle of the landing cells: the finger sits under
  // the block, which is held half its height above it. Odd extents have their anchor in the middle
  // of the shape, so half a tile less.
  float d = v.x + c - 0.025f * c;
  if (columns % 2 == 1) d -= e;
  float f = v.y - (0.025f * c + e * r);
  if (rows % 2 == 1) f += e;
  // The start lies under the lower edge of the half-size block in the tray.
  const float g = p.x - 0.125f * e * k;
  const float h = p.y - 0.5f * e * r;
  return {{g, h}, {d, f}, c};
}
