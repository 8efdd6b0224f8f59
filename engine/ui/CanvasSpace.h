// The screen that every canvas maps to: the current output size and its canvas mapping.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/Texture.h"

namespace engine {

// Holds the screen mapping of the running host (screen pixels from the bottom-left, y up; canvas
// units with the origin at the centre, y up, 1080 units wide). Canvases, input and scripts read it.
class CanvasSpace {
 public:
  // Records the size of the screen in pixels (hosts do this at start and on resize).
  static void SetScreenPixels(int width, int height);
  // The mapping of the current screen.
  static const ScreenMapping& Mapping();
  // Canvas size in canvas units.
  static Vec2 CanvasSize() { return Mapping().CanvasSize(); }
  // Pixels per canvas unit.
  static float PixelsPerUnit() { return Mapping().scale; }
  // A screen point (pixels, y up) in canvas units, and back.
  static Vec2 ScreenToCanvas(Vec2 screenPixels) { return Mapping().ScreenToCanvas(screenPixels); }
  static Vec2 CanvasToScreen(Vec2 canvasPoint) { return Mapping().CanvasToScreen(canvasPoint); }
  // Screen edges covered by notches and system bars, in pixels (hosts set them; 0 on desktop).
  static void SetSafeInsets(const Insets& pixels);
  static const Insets& SafeInsets();
  // Increases whenever the screen size or the safe insets change (root canvases refit their rects).
  static unsigned Version();
};

}  // namespace engine
