// Draws every canvas of the loaded scenes through a renderer, in drawing order.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Node;

// Where a node's rectangle lands on screen: an upright pixel rectangle plus the rotation about a
// pivot (pixels from the rectangle's lower-left corner), as the renderer takes it.
struct ScreenPlacement {
  Rect rect;              // unrotated rectangle in screen pixels
  float rotation = 0.0f;  // degrees counter-clockwise
  Vec2 pivot;             // rotation centre, pixels from rect's lower-left corner
  Vec2 scale{1, 1};       // world scale of the node (text and borders follow it)

  // The rectangle with its edges on whole pixels (upright draws: pieces of a nine-slice then meet
  // without seams).
  Rect Snapped() const;
};

// What a graphic draws with.
class UiDrawContext {
 public:
  UiDrawContext(Renderer& renderer, const ScreenMapping& mapping) : renderer_(renderer), mapping_(mapping) {}
  // The renderer of this frame.
  Renderer& Target() { return renderer_; }
  // The canvas mapping of the output.
  const ScreenMapping& Mapping() const { return mapping_; }
  // Where a node's rectangle lands on screen.
  ScreenPlacement Place(const Node& node) const;

 private:
  Renderer& renderer_;
  ScreenMapping mapping_;
};

// Draws the UI: canvases by sorting order then hierarchy order, each canvas parents first and later
// siblings on top, inactive nodes skipped, canvas-group alpha multiplied in, masks clipping. The
// canvas list is kept between frames, so a steady frame allocates nothing.
class DrawSystem {
 public:
  // Background of the frame (what shows where no canvas draws).
  static constexpr Color kDefaultClear{0.0f, 0.0f, 0.0f, 1.0f};

  // Clears the output and draws every canvas. Does not present.
  void Draw(Renderer& renderer, Color clear = kDefaultClear);
  // Graphics drawn in the last frame (diagnostics, tests).
  size_t LastDrawCount() const { return drawn_; }

  // The renderer the host draws with (sprite sizes for SetNativeSize, text measuring); nullptr
  // before a host runs.
  static Renderer* CurrentRenderer();
  static void SetCurrentRenderer(Renderer* renderer);

 private:
  std::vector<Canvas*> canvases_;
  size_t drawn_ = 0;
};

}  // namespace engine
