// Building blocks shared by the home screen and the popups: the palette, rounded chunky buttons,
// labels, icons and the card every popup sits on.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
class Button;
class Label;
class UiImage;
class CanvasGroup;
}  // namespace engine

namespace UI::Kit {

// The game's chrome colours (themes colour the home screen; the popups keep this calm palette).
namespace Palette {
inline const engine::Color Ink = engine::Color::FromHex("1B2038");       // deep navy text on light faces
inline const engine::Color Card = engine::Color::FromHex("262C4D");      // popup card
inline const engine::Color CardEdge = engine::Color::FromHex("151A33");  // card shadow
inline const engine::Color Inset = engine::Color::FromHex("1E2340");     // rows inside a card
inline const engine::Color Text = engine::Color::FromHex("F4F1EA");      // light text on dark
inline const engine::Color Muted = engine::Color::FromHex("A9B0D3");     // secondary text on dark
inline const engine::Color Amber = engine::Color::FromHex("F2A93B");     // the accent
inline const engine::Color Mint = engine::Color::FromHex("3CCB8C");      // yes, on
inline const engine::Color Coral = engine::Color::FromHex("F0655A");     // no, close
inline const engine::Color Sky = engine::Color::FromHex("4BA3F5");       // neutral action
inline const engine::Color Off = engine::Color::FromHex("4A5178");       // switch off
}  // namespace Palette

// The contrast ratio of two opaque colours (1 to 21), as legibility guides measure it.
float ContrastRatio(engine::Color a, engine::Color b);
// White, or the deep ink where white would read below 4.5 : 1 on the face and the ink reads better.
engine::Color ReadableOn(engine::Color face);

// A colour a step darker, for the lower edge of a chunky face.
engine::Color Darker(engine::Color color, float amount = 0.28f);

// A text label filling its node; display font for titles and numbers.
engine::Label* AddLabel(engine::Node& node, std::string_view text, float size, engine::Color color,
                        engine::FontId font = engine::FontId::Display);
// A child node holding a label, sized and placed in its parent.
engine::Label* MakeLabel(engine::Node& parent, const std::string& name, std::string_view text, float size,
                         engine::Color color, engine::Vec2 position, engine::Vec2 boxSize,
                         engine::FontId font = engine::FontId::Display);
// A child node with a sprite (no pointer hits), placed in its parent.
engine::UiImage* MakeIcon(engine::Node& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size, engine::Color tint = engine::Color::White());
// A rounded solid panel (no pointer hits), placed in its parent.
engine::UiImage* MakePanel(engine::Node& parent, const std::string& name, engine::Color color, engine::Vec2 position,
                           engine::Vec2 size, float radius);

// A chunky rounded button named `name`: a darker lower edge and the face (its target graphic) with
// a faint gloss, all inside the button's node; content goes on that node.
engine::Button* MakeButton(engine::Node& parent, const std::string& name, engine::Color color, engine::Vec2 position,
                           engine::Vec2 size, float radius);
// A chunky button with a caption in the middle (or right of an icon when one is given). A white
// caption becomes the deep ink on faces too light for white text.
engine::Button* MakeTextButton(engine::Node& parent, const std::string& name, std::string_view caption,
                               engine::Color color, engine::Vec2 position, engine::Vec2 size,
                               engine::Color textColor = engine::Color::White(), const std::string& iconSprite = "");
// Recolours a chunky button: face and edge.
void SetButtonColor(engine::Button& button, engine::Color color);
// Shows or hides a chunky button's own edge and gloss (a sprite face draws its own).
void SetButtonChrome(engine::Button& button, bool visible);
// The face image of a chunky button (the image a theme's sprite replaces).
engine::UiImage* ButtonFace(engine::Button& button);
// The round close button of a card's upper-right corner.
engine::Button* MakeCloseButton(engine::Node& card, const std::string& name = "CloseBtn");

// What MakeCard gives back.
struct CardParts {
  engine::Node* root = nullptr;        // the full-screen root of the popup content (dim backdrop)
  engine::Node* card = nullptr;        // the card; content goes here (origin at its centre)
  engine::CanvasGroup* group = nullptr;  // the opacity of the whole content
  engine::Label* title = nullptr;      // the title on the card's ribbon
};
// A popup's full-screen dim backdrop "Content" (takes every touch) with the opacity of everything on it.
engine::Node* MakeBackdrop(engine::Node& canvasRoot, engine::CanvasGroup** group);
// A card with its title ribbon, centred in the parent.
engine::Node* AddCard(engine::Node& parent, const std::string& title, engine::Vec2 size, const std::string& cardName,
                      engine::Label** titleLabel = nullptr);
// Gives a card made by AddCard a new size, moving its frame, ribbon, close button and decoration.
void ResizeCard(engine::Node& card, engine::Vec2 size);
// A popup's dim backdrop with a centred card and its title ribbon.
CardParts MakeCard(engine::Node& canvasRoot, const std::string& title, engine::Vec2 size,
                   const std::string& cardName = "PopupPanel");

// Sprite resource of one of our images: "sprites/home/<name>.svg".
std::string Sprite(std::string_view name);

}  // namespace UI::Kit
