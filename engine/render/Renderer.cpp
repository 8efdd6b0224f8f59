/*
 * Builds the sprite and text conveniences on the backend's virtual DrawTexture and DrawNineSlice,
 * choosing the source region and the destination and skipping sprites that are not valid.
 */
#include "engine/render/Renderer.h"

#include "engine/render/TextCache.h"

namespace engine {

ScreenMapping Renderer::Mapping() const {
  const PixelSize size = OutputSize();
  return ScreenMapping::ForPixels(size.width, size.height);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float pixelsPerUnit) {
  if (!sprite.IsValid()) return;
  // Source borders stay in texture pixels while the destination borders are scaled, so corners
  // follow the canvas scale and not the size of dst.
  if (sprite.HasBorders()) {
    DrawNineSlice(*sprite.texture, sprite.source, sprite.SourceBorders(), dst,
                  sprite.borders.Scaled(pixelsPerUnit), tint);
  } else {
    DrawTexture(*sprite.texture, sprite.source, dst, tint, 0.0f, {});
  }
}

void Renderer::DrawSpriteRotated(const Sprite& sprite, const Rect& dst, Color tint, float rotationDegrees,
                                 Vec2 pivot) {
  if (!sprite.IsValid()) return;
  DrawTexture(*sprite.texture, sprite.source, dst, tint, rotationDegrees, pivot);
}

void Renderer::DrawText(const RenderedText& text, Vec2 lowerLeft, Color color) {
  if (text.texture == nullptr) return;
  // The source spans the texture's own size, the destination the text's size; where they differ,
  // the picture is stretched.
  const Rect whole{0, 0, static_cast<float>(text.texture->Width()),
                   static_cast<float>(text.texture->Height())};
  DrawTexture(*text.texture, whole,
              {lowerLeft.x, lowerLeft.y, static_cast<float>(text.width), static_cast<float>(text.height)},
              color, 0.0f, {});
}

}  // namespace engine
