/*
 * Draws rectangles, textures, nine-slices and rounded corners through one SDL renderer, flipping
 * y-up coordinates to SDL's y-down at the last step. Rotated fills, nine-slices and rounded
 * rectangles all end in DrawTexture, so tinting, flipping and the empty-clip test for them sit in
 * one place. The clip stack holds rectangles that are already intersected, and its top is mirrored
 * into SDL after each push or pop. Attach must run before drawing, and Detach must run while the
 * SDL renderer still exists, since the caches and textures depend on it.
 */
#include "engine/render/SdlRendererBase.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Largest disc radius rasterised for rounded rectangles; larger corners scale this one up.
constexpr int kMaxDiscRadius = 256;

// Clamps first, then adds 0.5 so the cast rounds to nearest: 0.5 gives 128, and 1.7 gives 255.
Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The overlap of two rectangles; zero size when they do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w);
  const float y1 = std::min(a.y + a.h, b.y + b.h);
  // Touching edges count as no overlap; the zero size is what the draw calls test to skip their
  // work.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rounds a y-up source region of a texture to SDL's integer y-down rectangle.
SDL_Rect SourceToSdl(const Rect& source, int textureHeight) {
  // Edges are rounded, not the size, so neighbouring regions meet without a gap: 0 to 10.4 and
  // 10.4 to 20 become 0 to 10 and 10 to 20.
  const int x0 = static_cast<int>(std::lround(source.x));
  const int x1 = static_cast<int>(std::lround(source.x + source.w));
  const int top = static_cast<int>(std::lround(static_cast<float>(textureHeight) - (source.y + source.h)));
  const int bottom = static_cast<int>(std::lround(static_cast<float>(textureHeight) - source.y));
  return {x0, top, x1 - x0, bottom - top};
}

// Splits a length into three parts given two borders, shrinking the borders in proportion when
// they do not fit.
void SplitAxis(float start, float length, float lowBorder, float highBorder, float out[4]) {
  float low = std::max(lowBorder, 0.0f);
  float high = std::max(highBorder, 0.0f);
  // Example: length 30 with borders 20 and 40 shrinks by 0.5 to 10 and 20, giving cuts at 0, 10,
  // 10 and 30 from start 0, with an empty middle part.
  if (low + high > length && low + high > 0.0f) {
    const float shrink = length / (low + high);
    low *= shrink;
    high *= shrink;
  }
  out[0] = start;
  out[1] = start + low;
  out[2] = start + length - high;
  out[3] = start + length;
}

}  // namespace

SdlRendererBase::~SdlRendererBase() {
  // Does nothing when the subclass destructor has already detached, since sdl_ is null by then.
  Detach();
}

void SdlRendererBase::Attach(SDL_Renderer* renderer) {
  sdl_ = renderer;
  // Made before the caches and textures below because they all share it; Detach uses it to tell
  // surviving textures that the renderer is gone.
  lifetime_ = std::make_shared<RendererLifetime>();
  sprites_ = std::make_unique<SpriteCache>(sdl_, lifetime_);
  texts_ = std::make_unique<TextCache>(sdl_, lifetime_);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_Texture* white = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (white != nullptr) {
    // All four bytes are 0xFF, so the byte order of the machine does not matter; a tint on this
    // pixel gives exactly the tint colour.
    const Uint32 pixel = 0xFFFFFFFFu;
    SDL_UpdateTexture(white, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    white_ = std::make_shared<Texture>(white, 1, 1, lifetime_);
  }
  clips_.reserve(16);
}

void SdlRendererBase::Detach() {
  if (sdl_ == nullptr) return;
  // Cached textures go while the SDL renderer can still free them; any held elsewhere are
  // marked dead, and SDL frees them with the renderer.
  sprites_.reset();
  texts_.reset();
  white_.reset();
  discs_.clear();
  lifetime_->alive = false;
  sdl_ = nullptr;
}

void SdlRendererBase::BeginFrame(Color clear) {
  // Clips left over from the previous frame are dropped from both the stack and SDL, so they
  // cannot cut into the new one.
  clips_.clear();
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(sdl_);
}

PixelSize SdlRendererBase::OutputSize() const {
  PixelSize size;
  // Without an attached renderer the size stays 0 x 0, which Capture turns into an empty picture.
  if (sdl_ != nullptr) SDL_GetRendererOutputSize(sdl_, &size.width, &size.height);
  return size;
}

void SdlRendererBase::FillRect(const Rect& dst, Color color, float rotationDegrees, Vec2 pivot) {
  if (dst.w <= 0 || dst.h <= 0 || color.a <= 0.0f) return;
  // applyClip leaves SDL's old clip in place for an empty one, so this test is what keeps the fill
  // from showing.
  if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  // SDL_RenderFillRectF cannot rotate, so a turned fill is drawn as the white pixel stretched over
  // dst and tinted.
  if (rotationDegrees != 0.0f && white_ != nullptr) {
    DrawTexture(*white_, {0, 0, 1, 1}, dst, color, rotationDegrees, pivot);
    return;
  }
  const float height = static_cast<float>(OutputSize().height);
  // SDL wants the top edge: on an output 1000 high, y 100 with height 50 gives 1000 - 150 = 850.
  const SDL_FRect r{dst.x, height - (dst.y + dst.h), dst.w, dst.h};
  SDL_SetRenderDrawColor(sdl_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  SDL_RenderFillRectF(sdl_, &r);
}

const Texture& SdlRendererBase::disc(int radius) {
  // Rasterising is costly, so each radius is built once and kept until Detach.
  auto found = discs_.find(radius);
  if (found != discs_.end()) return *found->second;
  // A white rounded square of side 2r + 2 with corner radius r, anti-aliased (4 x 4 samples per
  // pixel): its two solid middle rows and columns are the centre a nine-slice stretches.
  const int size = 2 * radius + 2;
  std::vector<Uint32> pixels(static_cast<size_t>(size) * size);
  const float centre = static_cast<float>(size) * 0.5f;
  const float r = static_cast<float>(radius);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          // Samples sit at 0.125, 0.375, 0.625 and 0.875 within the pixel, measured from the
          // middle of the square.
          const float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * 0.25f - centre;
          const float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * 0.25f - centre;
          // Taking off 1 flattens the two middle columns to distance 0, and ey does the same for
          // rows. With r 4 the side is 10: at the left edge of a middle row the farthest sample
          // has ex 3.875 and is inside, while all samples of the corner pixel fall outside.
          const float ex = std::max(std::abs(dx) - 1.0f, 0.0f);
          const float ey = std::max(std::abs(dy) - 1.0f, 0.0f);
          if (ex * ex + ey * ey <= r * r) ++inside;
        }
      }
      // Coverage becomes alpha by integer division: 8 of 16 samples give 127, all 16 give 255.
      const Uint32 alpha = static_cast<Uint32>(inside * 255 / 16);
      // RGBA32 is R, G, B, A in memory order.
      Uint8 bytes[4] = {255, 255, 255, static_cast<Uint8>(alpha)};
      std::memcpy(&pixels[static_cast<size_t>(y) * size + x], bytes, 4);
    }
  }
  SDL_Texture* texture =
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
  if (texture != nullptr) {
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  // The caller gets a reference to the Texture owned by the shared pointer, so later insertions
  // into the map do not move it.
  auto& slot = discs_[radius];
  slot = std::make_shared<Texture>(texture, size, size, lifetime_);
  return *slot;
}

void SdlRendererBase::FillRoundedRect(const Rect& dst, float radius, Color color) {
  if (dst.w <= 0 || dst.h <= 0 || color.a <= 0.0f) return;
  // A radius beyond half the shorter side would make opposite corners overlap; 40 x 20 with radius
  // 15 is drawn with 10.
  const float corner = std::clamp(radius, 0.0f, std::min(dst.w, dst.h) * 0.5f);
  if (corner < 0.5f) {
    FillRect(dst, color);
    return;
  }
  // Rounding up means the disc is only ever shrunk below the limit: corner 10.3 uses disc 11. A
  // corner of 400 uses 256 and is enlarged.
  const int discRadius = std::min(static_cast<int>(std::ceil(corner)), kMaxDiscRadius);
  const Texture& texture = disc(discRadius);
  const float size = static_cast<float>(texture.Width());
  const float border = static_cast<float>(discRadius);
  // The source borders leave just the two solid middle rows and columns to stretch: disc 11 has
  // side 24, and 24 - 2 * 11 = 2.
  DrawNineSlice(texture, {0, 0, size, size}, {border, border, border, border}, dst,
                {corner, corner, corner, corner}, color);
}

void SdlRendererBase::DrawTexture(const Texture& texture, const Rect& source, const Rect& dst, Color tint,
                                  float rotationDegrees, Vec2 pivot) {
  SDL_Texture* handle = texture.Handle();
  if (handle == nullptr || dst.w <= 0 || dst.h <= 0 || tint.a <= 0.0f) return;
  if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  const SDL_Rect src = SourceToSdl(source, texture.Height());
  // A region thinner than a pixel can round to nothing and is then not drawn.
  if (src.w <= 0 || src.h <= 0) return;
  const float height = static_cast<float>(OutputSize().height);
  const SDL_FRect d{dst.x, height - (dst.y + dst.h), dst.w, dst.h};
  // SDL keeps these values on the texture, which many draws share, so they are set on every draw
  // or an earlier tint would carry over.
  SDL_SetTextureColorMod(handle, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(handle, ToByte(tint.a));
  if (rotationDegrees == 0.0f) {
    SDL_RenderCopyF(sdl_, handle, &src, &d);
  } else {
    // Counter-clockwise in y-up is clockwise-negative in SDL's y-down; the pivot flips with y.
    const SDL_FPoint centre{pivot.x, dst.h - pivot.y};
    // For a dst 50 high, a pivot 10 above the bottom is 40 below the top, and a turn of 90 degrees
    // is passed as -90.
    SDL_RenderCopyExF(sdl_, handle, &src, &d, -static_cast<double>(rotationDegrees), &centre, SDL_FLIP_NONE);
  }
}

void SdlRendererBase::DrawNineSlice(const Texture& texture, const Rect& source, const Insets& sourceBorders,
                                    const Rect& dst, const Insets& dstBorders, Color tint) {
  if (dst.w <= 0 || dst.h <= 0) return;
  float sx[4], sy[4], dx[4], dy[4];
  // Source and destination are cut into the same 3 x 3 grid, both from the lower-left, so equal
  // indices belong together; DrawTexture flips each pair.
  SplitAxis(source.x, source.w, sourceBorders.left, sourceBorders.right, sx);
  SplitAxis(source.y, source.h, sourceBorders.bottom, sourceBorders.top, sy);
  SplitAxis(dst.x, dst.w, dstBorders.left, dstBorders.right, dx);
  SplitAxis(dst.y, dst.h, dstBorders.bottom, dstBorders.top, dy);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect s{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
      const Rect d{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
      // Missing borders or shrunken middles give empty cells, so a slice without borders draws
      // only the centre.
      if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
      DrawTexture(texture, s, d, tint, 0.0f, {});
    }
  }
}

void SdlRendererBase::PushClip(const Rect& clip) {
  const PixelSize size = OutputSize();
  const Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  // Storing the intersection lets PopClip restore the outer clip by dropping one entry. A clip
  // from x 50 to 150 inside one from 0 to 120 is kept as 50 to 120.
  clips_.push_back(Overlap(clip, clips_.empty() ? whole : clips_.back()));
  applyClip();
}

void SdlRendererBase::PopClip() {
  if (clips_.empty()) {
    Log::Warning("PopClip without a matching PushClip");
    return;
  }
  clips_.pop_back();
  applyClip();
}

Rect SdlRendererBase::CurrentClip() const {
  if (!clips_.empty()) return clips_.back();
  const PixelSize size = OutputSize();
  return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

void SdlRendererBase::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  // An empty clip would switch SDL's clipping off; draws skip it themselves instead.
  const Rect& c = clips_.back();
  if (c.w <= 0 || c.h <= 0) return;
  const int height = OutputSize().height;
  const int x0 = static_cast<int>(std::lround(c.x));
  const int x1 = static_cast<int>(std::lround(c.x + c.w));
  // The upper edge in y-up becomes the top in SDL; edges are rounded separately so that adjoining
  // clips share a border.
  const int top = height - static_cast<int>(std::lround(c.y + c.h));
  const int bottom = height - static_cast<int>(std::lround(c.y));
  // A thin clip can round to zero size, as 10.1 to 10.4 does, and is held at 1 pixel because a
  // zero size would turn clipping off.
  const SDL_Rect r{x0, top, std::max(x1 - x0, 1), std::max(bottom - top, 1)};
  SDL_RenderSetClipRect(sdl_, &r);
}

Image SdlRendererBase::Capture() {
  Image image;
  const PixelSize size = OutputSize();
  if (size.width <= 0 || size.height <= 0) return image;
  image.width = size.width;
  image.height = size.height;
  image.rgba.resize(static_cast<size_t>(size.width) * size.height * 4);
  // Reading ignores the clip only when it is off; the viewport is the whole output.
  SDL_Rect clip;
  // The clip in force is remembered so that drawing can go on under it after a successful capture.
  const bool clipped = SDL_RenderIsClipEnabled(sdl_) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(sdl_, &clip);
  SDL_RenderSetClipRect(sdl_, nullptr);
  // The pitch of width * 4 leaves no padding between rows, as Image requires.
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.width * 4) != 0) {
    Log::Error("Cannot read the frame: {}", SDL_GetError());
    return Image{};
  }
  if (clipped) SDL_RenderSetClipRect(sdl_, &clip);
  return image;
}

}  // namespace engine
