/*
 * Builds widgets as new child nodes under a parent given by the caller. Image and Text both go
 * through Child, which creates the node and sets its size and position, and then add their
 * component to it. The parent is used without a check, so it must not be null.
 */
#include "game/gameplay/views/UiBuild.h"

#include "engine/scene/Node.h"

namespace UiBuild {

engine::Node* Child(engine::Node* parent, const std::string& name, engine::Vec2 size, engine::Vec2 position) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSize(size);
  node->SetAnchoredPosition(position);
  return node;
}

engine::UiImage* Image(engine::Node* parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 size, engine::Vec2 position, engine::Color colour, float radius) {
  engine::Node* node = Child(parent, name, size, position);
  auto* image = node->AddComponent<engine::UiImage>(sprite, colour);
  image->SetCornerRadius(radius);
  // A caller that wants the image to take hits has to switch this back on through the returned
  // pointer.
  image->SetRaycastTarget(false);
  return image;
}

engine::Label* Text(engine::Node* parent, const std::string& name, const std::string& text, float fontSize,
                    engine::Vec2 size, engine::Vec2 position, engine::Color colour, engine::FontId font) {
  engine::Node* node = Child(parent, name, size, position);
  auto* label = node->AddComponent<engine::Label>(text, fontSize, colour);
  label->SetFont(font);
  label->SetRaycastTarget(false);
  label->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
  return label;
}

}  // namespace UiBuild
