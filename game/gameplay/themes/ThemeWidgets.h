// Small builders the theme list views share: rounded plates, labels, buttons with a caption.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace UI::ThemeWidgets {

// The colours of the theme list's own chrome (not of any theme).
struct Palette {
  static engine::Color Backdrop() { return engine::Color::FromHex("15192B"); }
  static engine::Color Header() { return engine::Color::FromHex("222842"); }
  static engine::Color Text() { return engine::Color::FromHex("F4F6FF"); }
  static engine::Color SoftText() { return engine::Color::FromHex("A9B1D6"); }
  static engine::Color Accent() { return engine::Color::FromHex("FFC23D"); }
  static engine::Color AccentText() { return engine::Color::FromHex("3A2600"); }
  static engine::Color Select() { return engine::Color::FromHex("3DBE8B"); }
  static engine::Color Selected() { return engine::Color::FromHex("2B3354"); }
  static engine::Color Sale() { return engine::Color::FromHex("FF4F6D"); }
};

// A child node of a size at a position (anchored at the parent's centre).
engine::Node* Child(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size);
// A child with a solid rounded image.
engine::UiImage* Plate(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color color, float radius);
// A child label that takes no pointer hits.
engine::Label* Text(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                    std::string_view text, float fontSize, engine::Color color,
                    engine::FontId font = engine::FontId::Display);
// A rounded button with a centred caption (the caption label is returned through caption).
engine::Button* CaptionButton(engine::Node* parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                              engine::Color color, std::string_view text, engine::Color textColor,
                              engine::Label** caption = nullptr);

}  // namespace UI::ThemeWidgets
