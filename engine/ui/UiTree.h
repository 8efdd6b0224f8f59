// Walks of the UI tree in drawing order, shared by drawing and hit testing.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Graphic;

// What a node inherits from the groups and masks above it.
struct UiWalkState {
  float alpha = 1.0f;          // product of the canvas groups' alpha
  bool blocksRaycasts = true;  // false when a group above lets hits pass through
  bool clipped = false;        // whether a mask above clips
  Rect clip;                   // the clip rectangle in canvas units (when clipped)
  int clipDepth = 0;           // masks met so far (drawing pushes one renderer clip per mask)
};

// The order in which canvases and nodes are drawn: canvases by sorting order, then hierarchy order
// (scene loading order, depth first), each canvas's nodes parents first, later siblings on top.
class UiTree {
 public:
  // The canvases drawn in their own turn, bottom first, from every loaded scene's active nodes.
  // Reuses the storage of `out`.
  static void CollectCanvases(std::vector<Canvas*>& out);

  // Walks one canvas's active nodes in drawing order. The visitor gets
  //   void Enter(Node&, const UiWalkState&, Graphic* const* graphics, size_t count, bool newMask)
  //   void Leave(Node&, const UiWalkState&, bool newMask)
  // Nested canvases that sort on their own are skipped (they have their own turn).
  template <typename Visitor>
  static void Walk(Canvas& canvas, Visitor& visitor) {
    UiWalkState state = StateAbove(*canvas.GetNode());
    WalkNode(*canvas.GetNode(), state, true, visitor);
  }

  // The inherited state at a node from everything above it (not the node itself).
  static UiWalkState StateAbove(const Node& node);
  // Applies a node's own groups and masks to a state; returns whether it added a mask.
  static bool Apply(const Node& node, UiWalkState& state);

 private:
  // Most graphics one node may carry for the walk (more are ignored with a log line).
  static constexpr size_t kMaxGraphicsPerNode = 8;
  // Reads a node's UI components: whether it starts its own canvas turn, and its graphics.
  static bool Inspect(const Node& node, bool isWalkRoot, Graphic** graphics, size_t& count);

  template <typename Visitor>
  static void WalkNode(Node& node, UiWalkState state, bool isWalkRoot, Visitor& visitor) {
    if (!node.ActiveSelf()) return;
    Graphic* graphics[kMaxGraphicsPerNode];
    size_t count = 0;
    if (!Inspect(node, isWalkRoot, graphics, count)) return;
    const bool newMask = Apply(node, state);
    visitor.Enter(node, state, graphics, count, newMask);
    for (const auto& child : node.Children()) WalkNode(*child, state, false, visitor);
    visitor.Leave(node, state, newMask);
  }
};

}  // namespace engine
