/*
 * Draws a node's rectangle as a plain colour or a sprite: whole, sliced or partly filled. A valid
 * direct_ sprite goes before the named one, which Fetch gets from the renderer's cache and keeps
 * until its name, renderer or size changes enough. Draw places the node, picks the sprite, then
 * narrows the target for aspect and fill, moving the pivot along so the rotation centre stays put.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"
#include "engine/ui/DrawSystem.h"

namespace engine {

UiImage::UiImage(std::string sprite, Color color) : sprite_(std::move(sprite)) {
  SetColor(color);
}

void UiImage::SetSprite(std::string_view sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  // Fetch compares sizes and renderer but not names, so a new name must drop the cached sprite
  // here.
  cacheValid_ = false;
}

void UiImage::SetOverrideSprite(std::string_view sprite) {
  if (sprite == override_) return;
  override_ = sprite;
  cacheValid_ = false;
}

void UiImage::SetFillAmount(float amount) {
  // The clamp lets Draw treat 0 as nothing and 1 as the whole sprite.
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::SetNativeSize() {
  if (direct_.IsValid()) {
    GetNode()->SetSize(direct_.nativeSize);
    return;
  }
  Renderer* renderer = DrawSystem::CurrentRenderer();
  if (ActiveSprite().empty()) return;
  if (renderer == nullptr) {
    Log::Warning("SetNativeSize of {} before a renderer exists: size kept", GetNode()->Name());
    return;
  }
  GetNode()->SetSize(renderer->Sprites().NativeSize(ActiveSprite()));
}

const engine::Sprite* UiImage::Fetch(Renderer& renderer, Vec2 pixelSize, float pixelsPerUnit) {
  // A sliced sprite depends on the scale alone, so resizing its node does not fetch again.
  const bool sliced = type_ == Type::Sliced;
  // Small size changes (a pulsing button) reuse the texture: the cache buckets scales anyway.
  const bool same = cacheValid_ && cachedRenderer_ == &renderer &&
                    (sliced ? cachedScale_ == pixelsPerUnit
                            : std::fabs(cachedPixelSize_.x - pixelSize.x) < 0.5f &&
                                  std::fabs(cachedPixelSize_.y - pixelSize.y) < 0.5f);
  if (!same) {
    SpriteCache& sprites = renderer.Sprites();
    cached_ =
        sliced ? sprites.GetAtScale(ActiveSprite(), pixelsPerUnit) : sprites.Get(ActiveSprite(), pixelSize);
    cachedRenderer_ = &renderer;
    // Updated only on a fetch, so small changes add up: from 100, widths 100.2 and 100.4 reuse the
    // sprite and 100.6 fetches again.
    cachedPixelSize_ = pixelSize;
    cachedScale_ = pixelsPerUnit;
    // Set even when the result is invalid, so a failed lookup is not repeated every frame.
    cacheValid_ = true;
  }
  return cached_.IsValid() ? &cached_ : nullptr;
}

void UiImage::Draw(UiDrawContext& context, const UiWalkState& state) {
  const Color color = DrawColor(state.alpha);
  if (color.a <= 0.0f) return;
  ScreenPlacement place = context.Place(*GetNode());
  if (place.rect.w <= 0 || place.rect.h <= 0) return;
  Renderer& r = context.Target();

  if (ActiveSprite().empty() && !direct_.IsValid()) {
    const float radius = cornerRadius_ * context.Mapping().scale * std::min(place.scale.x, place.scale.y);
    // Rounded corners are drawn upright only; a rotated node takes the plain rectangle.
    if (radius > 0.5f && place.rotation == 0.0f) {
      r.FillRoundedRect(place.Snapped(), std::round(radius), color);
    } else {
      r.FillRect(place.rect, color, place.rotation, place.pivot);
    }
    return;
  }

  const float ppu = context.Mapping().scale * std::max(place.scale.x, place.scale.y);
  const engine::Sprite* sprite = direct_.IsValid() ? &direct_ : Fetch(r, {place.rect.w, place.rect.h}, ppu);
  if (sprite == nullptr) return;

  // A sliced sprite that is rotated or has no borders falls through and is stretched as a whole.
  if (type_ == Type::Sliced && sprite->HasBorders() && place.rotation == 0.0f) {
    r.DrawSprite(*sprite, place.Snapped(), color, ppu);
    return;
  }
  Rect dst = place.rect;
  if (preserveAspect_ && sprite->nativeSize.x > 0 && sprite->nativeSize.y > 0) {
    const float aspect = sprite->nativeSize.x / sprite->nativeSize.y;
    // The rectangle is wider than the sprite: 200 by 100 with aspect 1 becomes 100 wide, moved
    // right by 50. The pivot is measured from the moved corner, so it loses the same 50.
    if (dst.w / dst.h > aspect) {
      const float w = dst.h * aspect;
      place.pivot.x -= (dst.w - w) * 0.5f;
      dst.x += (dst.w - w) * 0.5f;
      dst.w = w;
    } else {
      const float h = dst.w / aspect;
      place.pivot.y -= (dst.h - h) * 0.5f;
      dst.y += (dst.h - h) * 0.5f;
      dst.h = h;
    }
  }
  if (type_ == Type::Filled && fillAmount_ < 1.0f) {
    if (fillAmount_ <= 0.0f) return;
    // Source and target are cut by the same fraction, so the sprite is uncovered rather than
    // squeezed.
    Rect src = sprite->source;
    const float f = fillAmount_;
    switch (fillOrigin_) {
      case FillOrigin::Left:
        src.w *= f;
        dst.w *= f;
        break;
      case FillOrigin::Right:
        // The offsets need the full widths, so they come before the scaling. At f 0.25 a 200 wide
        // target moves right 150, its pivot drops 150, and 50 remains.
        src.x += src.w * (1 - f);
        src.w *= f;
        place.pivot.x -= dst.w * (1 - f);
        dst.x += dst.w * (1 - f);
        dst.w *= f;
        break;
      case FillOrigin::Bottom:
        src.h *= f;
        dst.h *= f;
        break;
      case FillOrigin::Top:
        // Top keeps the high-y end of both rectangles.
        src.y += src.h * (1 - f);
        src.h *= f;
        place.pivot.y -= dst.h * (1 - f);
        dst.y += dst.h * (1 - f);
        dst.h *= f;
        break;
    }
    r.DrawTexture(*sprite->texture, src, dst, color, place.rotation, place.pivot);
    return;
  }
  // Also reached by filled images at full amount.
  r.DrawSpriteRotated(*sprite, dst, color, place.rotation, place.pivot);
}

}  // namespace engine
