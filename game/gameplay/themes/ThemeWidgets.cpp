/*
 * Builds the shared pieces of the theme list's interface in layers: Child makes a placed node,
 * Plate and Text add an image or a label to one, and CaptionButton combines both. The parent node
 * receives each new node, and callers get the component back for further set-up.
 */
#include "game/gameplay/themes/ThemeWidgets.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace UI::ThemeWidgets {

engine::Node* Child(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
  engine::Node* node = parent->CreateChild(std::move(name));
  node->SetSize(size);
  node->SetAnchoredPosition(position);
  return node;
}

engine::UiImage* Plate(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color color, float radius) {
  auto* image = Child(parent, std::move(name), position, size)->AddComponent<engine::UiImage>("", color);
  image->SetCornerRadius(radius);
  return image;
}

engine::Label* Text(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                    std::string_view text, float fontSize, engine::Color color, engine::FontId font) {
  auto* label = Child(parent, std::move(name), position, size)
                    ->AddComponent<engine::Label>(std::string(text), fontSize, color);
  label->SetFont(font);
  // Labels let the pointer through, so a tap on a button's caption reaches the plate under it.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* CaptionButton(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                              engine::Color color, std::string_view text, engine::Color textColor,
                              engine::Label** caption) {
  // Sizes follow the height: a button 120 high gets a corner radius of 60, making its ends half
  // circles, and a caption font size of 50.4.
  engine::UiImage* plate = Plate(parent, std::move(name), position, size, color, size.y * 0.5f);
  engine::Node* node = plate->GetNode();
  auto* button = node->AddComponent<engine::Button>();
  engine::Label* label = Text(node, "Caption", {0, 0}, size, text, size.y * 0.42f, textColor);
  if (caption) *caption = label;
  return button;
}

}  // namespace UI::ThemeWidgets
