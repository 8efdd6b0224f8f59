// A GPU (or software) texture owned by one renderer, shared by sprites and cached text.
#pragma once

#include <memory>

struct SDL_Texture;

namespace engine {

// Border widths of a nine-slice: left, bottom, right, top.
struct Insets {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  // Whether every border is zero.
  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  // Every border multiplied by a factor.
  constexpr Insets Scaled(float s) const { return {left * s, bottom * s, right * s, top * s}; }
  constexpr bool operator==(const Insets&) const = default;
};

// Whether the renderer that made a texture still exists (textures die with their renderer).
struct RendererLifetime {
  bool alive = true;
};

// An SDL texture and its size. Destroys the SDL texture when the last owner lets go, unless its
// renderer has gone first (SDL then freed it already).
class Texture {
 public:
  // Takes ownership of an SDL texture made by the renderer whose lifetime token is given.
  Texture(SDL_Texture* texture, int width, int height, std::shared_ptr<const RendererLifetime> lifetime);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Width in texture pixels.
  int Width() const { return width_; }
  // Height in texture pixels.
  int Height() const { return height_; }
  // The SDL texture, or nullptr when its renderer is gone.
  SDL_Texture* Handle() const;
  // Bytes the pixels take (for cache bounds).
  size_t Bytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

 private:
  SDL_Texture* texture_;
  int width_;
  int height_;
  std::shared_ptr<const RendererLifetime> lifetime_;
};

// Shared ownership of a texture.
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
