// The headless backend: SDL's software renderer on a surface in the format of SDL's window
// framebuffers (32-bit, no alpha). Needs no SDL_Init and no display; draws the same pixels as the
// software window renderer. Captured frames are opaque.
#pragma once

#include <memory>

#include "engine/render/SdlRendererBase.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Draws into memory (headless runs, screenshots, tests).
class OffscreenRenderer : public SdlRendererBase {
 public:
  // A renderer of the given pixel size (at least 1 x 1), or nullptr (logged) when SDL fails.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height);
  ~OffscreenRenderer() override;

  void Present() override {}

 private:
  OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
  SDL_Surface* surface_;
};

}  // namespace engine
