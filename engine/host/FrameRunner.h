// One frame of the engine with the UI drawn in it: what every host (and a test or benchmark
// standing in for one) runs once per loop turn.
#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/ui/DrawSystem.h"

namespace engine {

// Runs frames: this frame's input, the engine's life-cycle calls, routines and tweens, the UI draw
// and the end of the frame (deferred destroys, scene loads).
class FrameRunner {
 public:
  // A runner drawing into the renderer (nullptr: frames run without drawing).
  explicit FrameRunner(Renderer* renderer = nullptr) : renderer_(renderer) {}

  // Runs one frame that starts at the given unscaled time (monotonic microseconds since start).
  void Step(int64_t unscaledNowMicros);
  // Draws the UI as it is now, without a frame (a picture before the first frame).
  void DrawOnly();
  // Frames drawn so far.
  int64_t FramesDrawn() const { return drawn_; }
  // The draw system (draw counts).
  const DrawSystem& Draw() const { return draw_; }
  // Background of every frame.
  void SetClearColor(Color color) { clear_ = color; }
  // The renderer drawn into.
  Renderer* Target() const { return renderer_; }
  void SetTarget(Renderer* renderer) { renderer_ = renderer; }
  // Makes a renderer the one this runner draws into and the UI draws and measures with: the draw
  // system's current renderer and the canvas mapped onto its output size (nullptr: no drawing).
  void UseRenderer(Renderer* renderer);

 private:
  Renderer* renderer_;
  DrawSystem draw_;
  Color clear_ = DrawSystem::kDefaultClear;
  int64_t drawn_ = 0;
};

}  // namespace engine
