#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The format of SDL's window framebuffers (dummy and X11 alike): drawing into the same format takes
// the same blitters, so headless pictures match the software window pixel for pixel.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kFormat);
  if (surface == nullptr) {
    Log::Error("Cannot make an offscreen surface of {} x {}: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    Log::Error("Cannot make a software renderer: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface) {
  Attach(renderer);
}

OffscreenRenderer::~OffscreenRenderer() {
  SDL_Renderer* renderer = Sdl();
  Detach();
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface_);
}

}  // namespace engine
