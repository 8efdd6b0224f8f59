/*
 * Forwards sprite and colour calls to an engine image and does nothing to it while there is none.
 * A path stored before the image is known is kept, and Start loads it after Awake has looked for
 * the image.
 */
#include "game/screens/widgets/XImage.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/screens/widgets/WidgetServices.h"

namespace UI {

void XImage::SetSpritePath(const std::string& path) {
  _spritePath = path;
  load();
}

const std::string& XImage::Sprite() const {
  // Gives the returned reference something lasting to point to when there is no image.
  static const std::string none;
  return _image != nullptr ? _image->Sprite() : none;
}

void XImage::SetSprite(const std::string& sprite) {
  if (_image != nullptr) _image->SetSprite(sprite);
}

void XImage::SetColor(engine::Color color) {
  if (_image != nullptr) _image->SetColor(color);
}

void XImage::SetAlpha(float alpha) {
  _alpha = alpha;
  if (_image != nullptr) _image->SetColor(_image->GetColor().WithAlpha(alpha));
}

void XImage::SetNativeSize() {
  if (_image != nullptr) _image->SetNativeSize();
}

void XImage::Awake() {
  if (_image == nullptr) _image = GetNode()->GetComponent<engine::UiImage>();
}

void XImage::Start() {
  // Loading an empty path would replace the image's own sprite with an empty name, so it is
  // skipped here.
  if (_image != nullptr && !_spritePath.empty()) load();
}

void XImage::load() {
  if (_image != nullptr) _image->SetSprite(WidgetServices::GetSprite(_spritePath));
}

}  // namespace UI
