/*
 * Converts between centred canvas units and lower-left pixels with one scale taken from the output
 * width, so shapes keep their proportions on any aspect.
 */
#include "engine/render/ScreenMapping.h"

#include <algorithm>

namespace engine {

ScreenMapping ScreenMapping::ForPixels(int width, int height) {
  ScreenMapping m;
  // Clamping to 1 keeps scale above zero, which the divisions in CanvasSize and ScreenToCanvas
  // need.
  m.pixelWidth = std::max(width, 1);
  m.pixelHeight = std::max(height, 1);
  m.scale = static_cast<float>(m.pixelWidth) / kReferenceWidth;
  return m;
}

Vec2 ScreenMapping::CanvasSize() const {
  // For 540 x 1200 pixels the scale is 0.5, so the canvas is 1080 x 2400 units.
  return {kReferenceWidth, static_cast<float>(pixelHeight) / scale};
}

Vec2 ScreenMapping::CanvasToScreen(Vec2 canvas) const {
  // On that 540 x 1200 output, canvas (100, -200) becomes (50 + 270, -100 + 600) = (320, 500).
  return {canvas.x * scale + static_cast<float>(pixelWidth) * 0.5f,
          canvas.y * scale + static_cast<float>(pixelHeight) * 0.5f};
}

Vec2 ScreenMapping::ScreenToCanvas(Vec2 screen) const {
  return {(screen.x - static_cast<float>(pixelWidth) * 0.5f) / scale,
          (screen.y - static_cast<float>(pixelHeight) * 0.5f) / scale};
}

Rect ScreenMapping::CanvasToScreen(const Rect& canvas) const {
  const Vec2 corner = CanvasToScreen(Vec2{canvas.x, canvas.y});
  return {corner.x, corner.y, canvas.w * scale, canvas.h * scale};
}

Rect ScreenMapping::ScreenToCanvas(const Rect& screen) const {
  const Vec2 corner = ScreenToCanvas(Vec2{screen.x, screen.y});
  return {corner.x, corner.y, screen.w / scale, screen.h / scale};
}

bool ScreenMapping::IsTallScreen() const {
  return static_cast<float>(pixelHeight) >= kTallAspect * static_cast<float>(pixelWidth);
}

}  // namespace engine
