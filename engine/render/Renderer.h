// The drawing interface the ui layer calls. Every rectangle and point here is in pixels with the
// origin at the lower-left corner and y up, on screen and in textures alike; backends convert to
// SDL's top-left, y-down pixels internally.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteCache;
class TextCache;
struct RenderedText;

// Width and height in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// Draws one frame after another: BeginFrame, draw calls (clipped by the clip stack), Capture if
// wanted, Present.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Starts a frame: empties the clip stack and clears the output to the colour.
  virtual void BeginFrame(Color clear) = 0;
  // Shows the frame (a window swaps buffers; offscreen does nothing).
  virtual void Present() = 0;
  // Size of the output in pixels.
  virtual PixelSize OutputSize() const = 0;
  // The canvas mapping of the current output size.
  ScreenMapping Mapping() const;

  // Fills a rectangle, rotated by degrees (counter-clockwise) about a pivot given in pixels from
  // the rectangle's lower-left corner.
  virtual void FillRect(const Rect& dst, Color color, float rotationDegrees, Vec2 pivot) = 0;
  // Fills a rectangle with rounded corners (anti-aliased); the radius is clamped to half the
  // shorter side.
  virtual void FillRoundedRect(const Rect& dst, float radius, Color color) = 0;
  // Draws a region of a texture into a rectangle, tinted (colour times texture, alpha included),
  // rotated about a pivot (pixels from the destination's lower-left corner).
  virtual void DrawTexture(const Texture& texture, const Rect& source, const Rect& dst, Color tint,
                           float rotationDegrees, Vec2 pivot) = 0;
  // Draws a texture region as a nine-slice: corners keep the destination border sizes, edges
  // stretch along one axis and the centre along both. Source borders are texture pixels,
  // destination borders pixels; borders wider than the destination shrink in proportion.
  virtual void DrawNineSlice(const Texture& texture, const Rect& source, const Insets& sourceBorders,
                             const Rect& dst, const Insets& dstBorders, Color tint) = 0;

  // Narrows drawing to a rectangle intersected with the current clip (scroll views).
  virtual void PushClip(const Rect& clip) = 0;
  // Restores the clip before the last PushClip (unbalanced pops are ignored with a warning).
  virtual void PopClip() = 0;
  // The current clip: the whole output when the stack is empty.
  virtual Rect CurrentClip() const = 0;

  // The pixels drawn so far in this frame (call before Present).
  virtual Image Capture() = 0;

  // The sprites of this renderer (textures belong to one renderer).
  virtual SpriteCache& Sprites() = 0;
  // The rendered texts of this renderer.
  virtual TextCache& Texts() = 0;

  // --- conveniences over the calls above ---
  // Fills an upright rectangle.
  void FillRect(const Rect& dst, Color color) { FillRect(dst, color, 0.0f, {}); }
  // Draws a whole sprite into a rectangle, as a nine-slice when it has borders (the borders then
  // keep the sprite's canvas size times pixelsPerUnit, the canvas scale of the caller).
  void DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float pixelsPerUnit);
  // Draws a sprite stretched into a rectangle (borders ignored), rotated about a pivot.
  void DrawSpriteRotated(const Sprite& sprite, const Rect& dst, Color tint, float rotationDegrees,
                         Vec2 pivot);
  // Draws a rendered text with its lower-left corner at a point, in a colour.
  void DrawText(const RenderedText& text, Vec2 lowerLeft, Color color);
};

}  // namespace engine
