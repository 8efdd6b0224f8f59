// The headless backend: SDL's software renderer on an RGBA surface. Needs no SDL_Init and no
// display; draws the same pixels as the software window renderer.
#pragma once

#include "engine/render/SdlRendererBase.h"

#include <memory>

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
