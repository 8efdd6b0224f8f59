// Small helpers for building the game screen's widgets in code.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace UiBuild {

// A child node of the given size at a position (anchored at the parent's centre).
engine::Node* Child(engine::Node* parent, const std::string& name, engine::Vec2 size,
                    engine::Vec2 position = {0, 0});
// An image on a new child node; sprite "" draws a plain colour (rounded by radius).
engine::UiImage* Image(engine::Node* parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 size, engine::Vec2 position = {0, 0},
                       engine::Color colour = engine::Color::White(), float radius = 0);
// A label on a new child node, in the display face, not taking hits, never wrapping.
engine::Label* Text(engine::Node* parent, const std::string& name, const std::string& text, float fontSize,
                    engine::Vec2 size, engine::Vec2 position = {0, 0},
                    engine::Color colour = engine::Color::White(),
                    engine::FontId font = engine::FontId::Display);

}  // namespace UiBuild
