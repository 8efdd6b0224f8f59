/*
 * Holds the current screen mapping and safe insets, with a version that rises on each real change.
 * Canvas::FitToScreen compares that version with its last one to skip needless work.
 */
#include "engine/ui/CanvasSpace.h"

namespace engine {
namespace {

struct SpaceState {
  ScreenMapping mapping = ScreenMapping::ForPixels(540, 960);
  Insets safe;
  unsigned version = 1;
};

SpaceState& State() {
  static SpaceState state;
  return state;
}

}  // namespace

void CanvasSpace::SetScreenPixels(int width, int height) {
  SpaceState& s = State();
  // Sizes that are not positive are ignored, and an unchanged size leaves the version alone, so
  // canvases are not fitted again.
  if (width <= 0 || height <= 0 || (width == s.mapping.pixelWidth && height == s.mapping.pixelHeight)) return;
  s.mapping = ScreenMapping::ForPixels(width, height);
  ++s.version;
}

void CanvasSpace::SetSafeInsets(const Insets& pixels) {
  SpaceState& s = State();
  if (pixels == s.safe) return;
  s.safe = pixels;
  ++s.version;
}

const Insets& CanvasSpace::SafeInsets() {
  return State().safe;
}

const ScreenMapping& CanvasSpace::Mapping() {
  return State().mapping;
}
unsigned CanvasSpace::Version() {
  return State().version;
}

}  // namespace engine
