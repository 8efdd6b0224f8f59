// The house look of the widgets, and builders that put a styled widget together in code.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace UI {

class XButton;
class XHoldableButton;
class XToggle;

namespace WidgetStyle {

// The chrome palette: calm dark panels, one warm accent, soft text.
struct Palette {
  static engine::Color Panel() { return engine::Color::FromHex("232A4A"); }
  static engine::Color Accent() { return engine::Color::FromHex("F2A93B"); }
  static engine::Color Secondary() { return engine::Color::FromHex("4C8DF6"); }
  static engine::Color Ink() { return engine::Color::FromHex("1B2038"); }
  static engine::Color Text() { return engine::Color::FromHex("F4F1EA"); }
  static engine::Color Off() { return engine::Color::FromHex("5A6285"); }
  // Tint of a held button: a little darker, fully opaque.
  static engine::Color PressedTint() { return {0.82f, 0.82f, 0.86f, 1.0f}; }
  // Tint of a disabled button: washed out towards the panel, still legible.
  static engine::Color DisabledTint() { return {0.62f, 0.64f, 0.72f, 0.72f}; }
};

// A rounded button with a caption: image, engine button (house tints), caption label and XButton.
XButton* MakeButton(engine::Node* parent, const std::string& name, const std::string& caption,
                    engine::Vec2 size, engine::Color face = Palette::Accent(),
                    engine::Color text = Palette::Ink());
// The same as a holdable button.
XHoldableButton* MakeHoldableButton(engine::Node* parent, const std::string& name, const std::string& caption,
                                    engine::Vec2 size, engine::Color face = Palette::Secondary(),
                                    engine::Color text = Palette::Text());
// An on / off switch: a pill-shaped track whose knob glides across and whose colour blends to the
// accent while on.
XToggle* MakeSwitch(engine::Node* parent, const std::string& name, bool on);

}  // namespace WidgetStyle
}  // namespace UI
