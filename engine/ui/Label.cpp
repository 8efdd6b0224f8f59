/*
 * Renders text to a cached texture and places it in the node's rect. Setters drop the cache when a
 * change affects the rendered pixels, and Draw fetches a new texture when the cache is dropped or
 * when the renderer, pixel size or wrap width differs. The preferred sizes are measured in pixels
 * and divided back to canvas units, without touching the cache.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/DrawSystem.h"

namespace engine {
namespace {

TextAlign HorizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return TextAlign::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextAlign::Right;
    default:
      return TextAlign::Center;
  }
}

// 0 bottom, 0.5 middle, 1 top.
float VerticalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return 1.0f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 0.0f;
    default:
      return 0.5f;
  }
}

float HorizontalFraction(TextAlign a) {
  return a == TextAlign::Left ? 0.0f : a == TextAlign::Right ? 1.0f : 0.5f;
}

}  // namespace

Label::Label() {
  SetRaycastTarget(false);
}

Label::Label(std::string text, float fontSize, Color color) : text_(std::move(text)), fontSize_(fontSize) {
  SetColor(color);
  SetRaycastTarget(false);
}

void Label::SetText(std::string_view text) {
  // Setting the same text again, even every frame, keeps the cached texture.
  if (text == text_) return;
  text_ = text;
  Invalidate();
}
void Label::SetFont(FontId font) {
  if (font != font_) Invalidate();
  font_ = font;
}
void Label::SetFontSize(float size) {
  if (size != fontSize_) Invalidate();
  fontSize_ = size;
}
void Label::SetAlignment(TextAnchor anchor) {
  // Only the horizontal part goes into the rendered text; the vertical part is applied at draw
  // time, so UpperLeft to LowerLeft keeps the cache.
  if (HorizontalOf(anchor) != HorizontalOf(alignment_)) Invalidate();
  alignment_ = anchor;
}
void Label::SetHorizontalOverflow(HorizontalOverflow overflow) {
  if (overflow != horizontal_) Invalidate();
  horizontal_ = overflow;
}

int Label::PixelSize(float pixelsPerUnit) const {
  // Rounded to whole pixels and at least 1: size 40 at scale 1.5 gives 60.
  return std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
}

float Label::PreferredWidth() const {
  const float ppu = CanvasSpace::PixelsPerUnit();
  return static_cast<float>(Fonts::Measure(font_, PixelSize(ppu), text_, 0).width) / ppu;
}

float Label::PreferredHeight() const {
  const float ppu = CanvasSpace::PixelsPerUnit();
  // A wrap width of 0 means no wrapping, so a very narrow rect is raised to 1 pixel to keep
  // wrapping on.
  const int wrap = horizontal_ == HorizontalOverflow::Wrap
                       ? std::max(1, static_cast<int>(std::floor(GetNode()->Size().x * ppu)))
                       : 0;
  return static_cast<float>(Fonts::Measure(font_, PixelSize(ppu), text_, wrap).height) / ppu;
}

void Label::Draw(UiDrawContext& context, const UiWalkState& state) {
  if (text_.empty()) return;
  const Color color = DrawColor(state.alpha);
  if (color.a <= 0.0f) return;
  const ScreenPlacement place = context.Place(*GetNode());
  // Node scale changes the font's pixel size, so scaled labels are rendered anew rather than
  // stretched; an animated scale fetches text again whenever the rounded size changes.
  const int pixelSize = PixelSize(context.Mapping().scale * place.scale.y);
  const int wrap =
      horizontal_ == HorizontalOverflow::Wrap ? std::max(1, static_cast<int>(std::floor(place.rect.w))) : 0;
  Renderer& r = context.Target();
  // Font, text and alignment are not compared here, so their setters must call Invalidate.
  if (!cacheValid_ || cachedRenderer_ != &r || cachedPixelSize_ != pixelSize || cachedWrap_ != wrap) {
    cached_ = r.Texts().Get(font_, pixelSize, text_, wrap, HorizontalOf(alignment_));
    cachedRenderer_ = &r;
    cachedPixelSize_ = pixelSize;
    cachedWrap_ = wrap;
    cacheValid_ = true;
  }
  if (cached_.texture == nullptr) return;

  const float w = static_cast<float>(cached_.width);
  const float h = static_cast<float>(cached_.height);
  // Whole pixels keep glyphs crisp in the upright case.
  const float x =
      std::round(place.rect.x + (place.rect.w - w) * HorizontalFraction(HorizontalOf(alignment_)));
  // With y up, the spare height is shared by the anchor: a 40 pixel text in a 100 pixel rect sits
  // 60 above the bottom for upper, 30 for middle, 0 for lower.
  const float y = std::round(place.rect.y + (place.rect.h - h) * VerticalOf(alignment_));
  // The clip is an upright rect, so turned labels are not cut. The same flag guards the push and
  // the pop, keeping them paired.
  const bool truncate = vertical_ == VerticalOverflow::Truncate && h > place.rect.h && place.rotation == 0.0f;
  if (truncate) r.PushClip(place.rect);
  if (place.rotation == 0.0f) {
    r.DrawText(cached_, {x, y}, color);
  } else {
    // Re-expresses the node's pivot relative to the text's corner, so the text turns about the
    // node's pivot: rect x 100, pivot 50 and text x 120 give 30.
    const Vec2 pivot{place.rect.x + place.pivot.x - x, place.rect.y + place.pivot.y - y};
    r.DrawTexture(*cached_.texture, {0, 0, w, h}, {x, y, w, h}, color, place.rotation, pivot);
  }
  if (truncate) r.PopClip();
}

}  // namespace engine
