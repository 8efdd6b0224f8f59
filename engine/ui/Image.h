// An image: a sprite (or a plain colour, optionally with rounded corners) filling its node's rect.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a sprite by resource name ("sprites/panel.svg") tinted by its colour, or a solid colour
// when it has no sprite. Named UiImage because engine::Image is a picture in memory.
class UiImage : public Graphic {
 public:
  // How the sprite fills the rect.
  enum class Type {
    Simple,  // stretched over the whole rect
    Sliced,  // nine-slice: corners keep their size (the sprite must declare borders)
    Filled,  // only FillAmount of it shows, from the fill origin
  };
  // Where a filled image starts.
  enum class FillOrigin { Left, Right, Bottom, Top };

  UiImage() = default;
  // An image of a sprite (empty: a solid colour).
  explicit UiImage(std::string sprite, Color color = Color::White());

  // The sprite's resource name (empty: solid colour).
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string_view sprite);
  // A sprite shown instead of the own one while not empty (buttons swap sprites this way).
  const std::string& OverrideSprite() const { return override_; }
  void SetOverrideSprite(std::string_view sprite);
  // The sprite drawn now.
  const std::string& ActiveSprite() const { return override_.empty() ? sprite_ : override_; }

  // A sprite shown as it is, before any named one: a picture made at run time (a screen capture
  // turned into a sprite by SpriteCache::FromImage). The image shares its texture, so it stays
  // valid while set; once its renderer is gone it draws nothing.
  void SetDirectSprite(const engine::Sprite& sprite) { direct_ = sprite; }
  // Back to the named sprite (or the solid colour).
  void ClearDirectSprite() { direct_ = {}; }
  // Whether a direct sprite is set.
  bool HasDirectSprite() const { return direct_.IsValid(); }
  // The direct sprite (invalid when none).
  const engine::Sprite& DirectSprite() const { return direct_; }

  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  // Part shown of a filled image, 0..1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  // Corner radius in canvas units of a solid-colour image (0: square corners).
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius; }
  // Keeps the sprite's aspect ratio inside the rect (simple images).
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  // Resizes the node to the sprite's own size in canvas units (needs a running renderer unless a
  // direct sprite is set).
  void SetNativeSize();

  void Draw(UiDrawContext& context, const UiWalkState& state) override;

 private:
  // The sprite at the scale a draw needs; kept until the name or the pixel size changes.
  const engine::Sprite* Fetch(Renderer& renderer, Vec2 pixelSize, float pixelsPerUnit);

  std::string sprite_;
  std::string override_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1.0f;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  float cornerRadius_ = 0.0f;
  bool preserveAspect_ = false;
  // The sprite set directly; drawn instead of the named one while valid.
  engine::Sprite direct_;
  // Cache of the last fetched sprite.
  engine::Sprite cached_;
  const Renderer* cachedRenderer_ = nullptr;
  Vec2 cachedPixelSize_;
  float cachedScale_ = 0.0f;
  bool cachedOverride_ = false;
  bool cacheValid_ = false;
};

}  // namespace engine
