// A drawable picture: a texture region, the size the art was made for, and nine-slice borders.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// What the ui layer's Image draws. A plain value: copying shares the texture.
struct Sprite {
  TexturePtr texture;        // nullptr: nothing to draw
  Rect source;               // region of the texture in texture pixels (origin lower-left, y up)
  Vec2 nativeSize;           // size the art was made for, in canvas units (SVG: its width and height)
  Insets borders;            // nine-slice borders in canvas units of nativeSize (all zero: not sliced)
  bool placeholder = false;  // true when the file was missing or unreadable

  // Whether there is a texture to draw.
  bool IsValid() const { return texture != nullptr && source.w > 0 && source.h > 0; }
  // Whether the sprite is drawn as a nine-slice.
  bool HasBorders() const { return !borders.IsZero(); }
  // Texture pixels per canvas unit of the native size (the rasterisation scale).
  float PixelsPerUnit() const { return nativeSize.x > 0 ? source.w / nativeSize.x : 1.0f; }
  // The nine-slice borders in texture pixels.
  Insets SourceBorders() const { return borders.Scaled(PixelsPerUnit()); }
};

}  // namespace engine
