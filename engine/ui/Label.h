// A label: text in a font and size, aligned nine ways inside its node's rect, wrapped or not.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Where text sits in its rect.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// What happens to text that does not fit.
enum class HorizontalOverflow { Wrap, Overflow };    // wrap at the rect's width, or run past it
enum class VerticalOverflow { Truncate, Overflow };  // cut at the rect's edges, or run past them

// Text drawn through the renderer's text cache. Font size is in canvas units (pixel size follows the
// screen scale), so a label looks the same at any window size. Labels do not take pointer hits
// unless asked to.
class Label : public Graphic {
 public:
  Label();
  // A label with a text, size and colour.
  explicit Label(std::string text, float fontSize = 40.0f, Color color = Color::White());

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  FontId Font() const { return font_; }
  void SetFont(FontId font);
  // Font size in canvas units.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor anchor);
  HorizontalOverflow GetHorizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalOverflow overflow);
  VerticalOverflow GetVerticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalOverflow overflow) { vertical_ = overflow; }

  // Width the text needs on one line per paragraph (no wrapping), in canvas units.
  float PreferredWidth() const;
  // Height the text needs when wrapped at the rect's width (or unwrapped on overflow), canvas units.
  float PreferredHeight() const;

  void Draw(UiDrawContext& context, const UiWalkState& state) override;

 private:
  // Pixel size of the font at a screen scale.
  int PixelSize(float pixelsPerUnit) const;
  void Invalidate() { cacheValid_ = false; }

  std::string text_;
  FontId font_ = FontId::Body;
  float fontSize_ = 40.0f;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  HorizontalOverflow horizontal_ = HorizontalOverflow::Wrap;
  VerticalOverflow vertical_ = VerticalOverflow::Overflow;
  // The last rendered text and what it was rendered for.
  RenderedText cached_;
  const Renderer* cachedRenderer_ = nullptr;
  int cachedPixelSize_ = 0;
  int cachedWrap_ = 0;
  bool cacheValid_ = false;
};

}  // namespace engine
