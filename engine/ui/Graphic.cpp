/*
 * Tests a point by moving it into node space and checking LocalRect.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace engine {

bool Graphic::HitTest(Vec2 canvasPoint) const {
  const Node* node = GetNode();
  return node->LocalRect().Contains(node->InverseTransformPoint(canvasPoint));
}

}  // namespace engine
