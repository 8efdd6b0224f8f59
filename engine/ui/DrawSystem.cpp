/*
 * Turns canvases into renderer calls. Draw records the output size first, because the context
 * copies the mapping that follows from it; one visitor then walks the canvases, keeping the clip
 * stack balanced. During the walk a graphic can ask Place for its node's pixel rectangle, scale
 * and rotation.
 */
#include "engine/ui/DrawSystem.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Renderer* g_current = nullptr;

// Draws the graphics of each node and keeps the renderer's clip stack in step with the masks.
struct DrawVisitor {
  UiDrawContext& context;
  size_t drawn = 0;
  void Enter(Node& node, const UiWalkState& state, Graphic* const* graphics, size_t count, bool newMask) {
    // Pushed before the early returns below, because Leave pops on newMask alone; returning first
    // would unbalance the clip stack.
    if (newMask) context.Target().PushClip(context.Mapping().CanvasToScreen(state.clip));
    if (state.alpha <= 0.0f) return;
    if (state.clipped && (state.clip.w <= 0 || state.clip.h <= 0)) return;
    (void)node;
    for (size_t i = 0; i < count; ++i) {
      graphics[i]->Draw(context, state);
      ++drawn;
    }
  }
  void Leave(Node&, const UiWalkState&, bool newMask) {
    if (newMask) context.Target().PopClip();
  }
};

}  // namespace

// Rounds the edges, not the size: x 10.4 with width 5.2 ends at 15.6, so it covers 10 to 16 and
// the width is 6.
Rect ScreenPlacement::Snapped() const {
  const float x0 = std::round(rect.x);
  const float y0 = std::round(rect.y);
  return {x0, y0, std::round(rect.x + rect.w) - x0, std::round(rect.y + rect.h) - y0};
}

ScreenPlacement UiDrawContext::Place(const Node& node) const {
  const Affine& m = node.LocalToWorld();
  ScreenPlacement p;
  const float sx = std::sqrt(m.a * m.a + m.b * m.b);
  const float det = m.a * m.d - m.b * m.c;
  // Area scale over x scale leaves the y scale; a zero x scale yields 0 instead of a division by
  // zero.
  const float sy = sx > 0 ? std::fabs(det) / sx : 0.0f;
  p.scale = {sx, sy};
  p.rotation = sx > 0 ? std::atan2(m.b, m.a) * 57.29577951308232f : 0.0f;
  const Rect local = node.LocalRect();
  const Vec2 pivotScreen = mapping_.CanvasToScreen(m.Apply({0.0f, 0.0f}));
  const float ppu = mapping_.scale;
  p.rect = {pivotScreen.x + local.x * sx * ppu, pivotScreen.y + local.y * sy * ppu, local.w * sx * ppu,
            local.h * sy * ppu};
  // LocalRect is measured from the pivot, so its negated corner is the pivot seen from that
  // corner: local.x -50 at scale 1 and ppu 2 gives 100.
  p.pivot = {-local.x * sx * ppu, -local.y * sy * ppu};
  // Snap to whole degrees' hundredths so tiny float noise does not force the rotated path.
  if (std::fabs(p.rotation) < 0.01f) p.rotation = 0.0f;
  return p;
}

void DrawSystem::Draw(Renderer& renderer, Color clear) {
  const PixelSize size = renderer.OutputSize();
  CanvasSpace::SetScreenPixels(size.width, size.height);
  renderer.BeginFrame(clear);
  UiTree::CollectCanvases(canvases_);
  UiDrawContext context(renderer, CanvasSpace::Mapping());
  DrawVisitor visitor{context};
  for (Canvas* canvas : canvases_) UiTree::Walk(*canvas, visitor);
  drawn_ = visitor.drawn;
}

Renderer* DrawSystem::CurrentRenderer() {
  return g_current;
}
void DrawSystem::SetCurrentRenderer(Renderer* renderer) {
  g_current = renderer;
}

}  // namespace engine
