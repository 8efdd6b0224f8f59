#include "engine/render/OffscreenRenderer.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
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
