#include "engine/host/FrameRunner.h"

#include "engine/scene/Frame.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Input.h"

namespace engine {

void FrameRunner::Step(int64_t unscaledNowMicros) {
  // Input gathered since the last frame becomes this frame's before any component runs.
  Input::BeginFrame();
  RunFrame(unscaledNowMicros, [this] { DrawOnly(); });
}

void FrameRunner::UseRenderer(Renderer* renderer) {
  renderer_ = renderer;
  DrawSystem::SetCurrentRenderer(renderer);
  if (renderer != nullptr) {
    const PixelSize size = renderer->OutputSize();
    CanvasSpace::SetScreenPixels(size.width, size.height);
  }
}

void FrameRunner::DrawOnly() {
  if (renderer_ == nullptr) return;
  draw_.Draw(*renderer_, clear_);
  ++drawn_;
}

}  // namespace engine
