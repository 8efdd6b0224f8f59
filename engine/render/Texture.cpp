/*
 * Ties an SDL texture to its renderer's lifetime token: once alive is false, Handle gives nullptr
 * and the destructor skips SDL_DestroyTexture, since the pointer may already dangle.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height,
                 std::shared_ptr<const RendererLifetime> lifetime)
    : texture_(texture), width_(width), height_(height), lifetime_(std::move(lifetime)) {}

Texture::~Texture() {
  if (texture_ != nullptr && lifetime_ != nullptr && lifetime_->alive) SDL_DestroyTexture(texture_);
}

SDL_Texture* Texture::Handle() const {
  return lifetime_ != nullptr && lifetime_->alive ? texture_ : nullptr;
}

}  // namespace engine
