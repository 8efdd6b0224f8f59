/*
 * Creates the SDL renderer for a window, hands it to the shared base for drawing, and presents and
 * finally destroys it.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool preferSoftware) {
  if (window == nullptr) {
    Log::Error("Cannot make a renderer without a window");
    return nullptr;
  }
  SDL_Renderer* renderer = nullptr;
  if (!preferSoftware) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) Log::Info("No accelerated renderer ({}); drawing in software", SDL_GetError());
  }
  // Reached both when software was asked for and when the accelerated attempt failed.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    Log::Error("Cannot make a renderer: {}", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  // Asked of SDL and not taken from preferSoftware, because the fallback can give a software
  // renderer too; a failed query counts as not software.
  const bool software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, software));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool software) : software_(software) {
  Attach(renderer);
}

SdlRenderer::~SdlRenderer() {
  // The pointer is saved first because Detach clears it, and the renderer must outlive the release
  // of the cached textures.
  SDL_Renderer* renderer = Sdl();
  Detach();
  SDL_DestroyRenderer(renderer);
}

void SdlRenderer::Present() {
  SDL_RenderPresent(Sdl());
}

}  // namespace engine
