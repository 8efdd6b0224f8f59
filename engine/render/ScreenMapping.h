// Canvas units to screen pixels: a 1080 x 1920 reference canvas scaled to the output by width.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Maps canvas units (origin at the screen centre, y up) to screen pixels (origin at the lower-left
// corner, y up) and back. The canvas is always 1080 units wide; its height follows the aspect.
struct ScreenMapping {
  // Width and height of the reference canvas in canvas units.
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;
  // Height / width from which a screen counts as tall.
  static constexpr float kTallAspect = 2.0f;

  int pixelWidth = 1080;   // output width in pixels
  int pixelHeight = 1920;  // output height in pixels
  float scale = 1.0f;      // pixels per canvas unit (pixelWidth / 1080)

  // The mapping of an output of the given pixel size (sizes below 1 count as 1).
  static ScreenMapping ForPixels(int width, int height);
  // Size of the whole screen in canvas units: 1080 wide, pixelHeight / scale high.
  Vec2 CanvasSize() const;
  // A canvas point in screen pixels.
  Vec2 CanvasToScreen(Vec2 canvas) const;
  // A screen pixel point in canvas units.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  // A canvas rectangle (lower-left corner, size) in screen pixels.
  Rect CanvasToScreen(const Rect& canvas) const;
  // A screen pixel rectangle in canvas units.
  Rect ScreenToCanvas(const Rect& screen) const;
  // SDL's window pixel (origin top-left, y down) as a screen pixel (origin bottom-left, y up).
  // Input goes through here; drawing converts inside the render backends.
  Vec2 SdlPixelToScreen(float x, float y) const { return {x, static_cast<float>(pixelHeight) - y}; }
  // Whether height / width is at least kTallAspect (the tall-screen layout).
  bool IsTallScreen() const;
};

}  // namespace engine
