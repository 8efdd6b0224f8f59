// An image wrapper that loads its sprite from a path and sets its opacity on its own.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

namespace UI {

// Wraps an engine image: the sprite at _spritePath is loaded when it starts, and Alpha changes
// only the opacity of the current colour.
class XImage : public engine::Component {
 public:
  engine::UiImage* _image = nullptr;  // the image (set in the scene; defaults to the one on the object)
  std::string _spritePath;            // sprite loaded when it starts (empty: keep the image's own)
  float _alpha = 1.0f;                // the last opacity set through Alpha

  // Stores a sprite path and loads it.
  void SetSpritePath(const std::string& path);
  const std::string& SpritePath() const { return _spritePath; }
  // The image's sprite (a resource name).
  const std::string& Sprite() const;
  void SetSprite(const std::string& sprite);
  // The image's colour.
  void SetColor(engine::Color color);
  // Keeps the colour and replaces its opacity.
  void SetAlpha(float alpha);
  float Alpha() const { return _alpha; }
  // Resizes the object to the sprite's own size.
  void SetNativeSize();

  void Awake() override;
  void Start() override;

 private:
  void load();
};

}  // namespace UI
