// The drawing code shared by the window and the offscreen backend: one implementation over an
// SDL_Renderer, which is where the y-up to y-down conversion happens.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"

struct SDL_Renderer;

namespace engine {

// Renderer over an SDL_Renderer made by a subclass. The subclass creates the SDL renderer, then
// calls Attach; its destructor calls Detach before destroying it.
class SdlRendererBase : public Renderer {
 public:
  ~SdlRendererBase() override;

  void BeginFrame(Color clear) override;
  PixelSize OutputSize() const override;
  void FillRect(const Rect& dst, Color color, float rotationDegrees, Vec2 pivot) override;
  void FillRoundedRect(const Rect& dst, float radius, Color color) override;
  void DrawTexture(const Texture& texture, const Rect& source, const Rect& dst, Color tint,
                   float rotationDegrees, Vec2 pivot) override;
  void DrawNineSlice(const Texture& texture, const Rect& source, const Insets& sourceBorders, const Rect& dst,
                     const Insets& dstBorders, Color tint) override;
  void PushClip(const Rect& clip) override;
  void PopClip() override;
  Rect CurrentClip() const override;
  Image Capture() override;
  SpriteCache& Sprites() override { return *sprites_; }
  TextCache& Texts() override { return *texts_; }
  using Renderer::FillRect;

  // The SDL renderer (for the host's own needs, e.g. logical size queries).
  SDL_Renderer* Sdl() const { return sdl_; }

 protected:
  SdlRendererBase() = default;
  // Takes the SDL renderer into use: caches, white texture, blend mode.
  void Attach(SDL_Renderer* renderer);
  // Releases every texture while the SDL renderer still exists.
  void Detach();

 private:
  void applyClip();
  const Texture& disc(int radius);

  SDL_Renderer* sdl_ = nullptr;
  std::shared_ptr<RendererLifetime> lifetime_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  TexturePtr white_;                           // 1 x 1 white pixel for solid fills
  std::unordered_map<int, TexturePtr> discs_;  // anti-aliased discs by radius, for rounded rects
  std::vector<Rect> clips_;                    // clip stack, already intersected
};

}  // namespace engine
