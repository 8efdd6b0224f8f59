#include "engine/ui/CanvasSpace.h"

namespace engine {
namespace {

struct SpaceState {
  ScreenMapping mapping = ScreenMapping::ForPixels(540, 960);
  unsigned version = 1;
};

SpaceState& State() {
  static SpaceState state;
  return state;
}

}  // namespace

void CanvasSpace::SetScreenPixels(int width, int height) {
  SpaceState& s = State();
  if (width <= 0 || height <= 0 || (width == s.mapping.pixelWidth && height == s.mapping.pixelHeight)) return;
  s.mapping = ScreenMapping::ForPixels(width, height);
  ++s.version;
}

const ScreenMapping& CanvasSpace::Mapping() { return State().mapping; }
unsigned CanvasSpace::Version() { return State().version; }

}  // namespace engine
