/*
 * Builds the look of buttons and cards from child nodes with images and labels, and restyles them
 * later by finding those children by name. MakeLabel, MakeIcon and MakePanel are the base;
 * MakeButton stacks panels, MakeTextButton and MakeCloseButton put content on top, and MakeCard
 * sets an AddCard card on a MakeBackdrop root. SetButtonColor, SetButtonChrome, ButtonFace and
 * ResizeCard depend on names given while building, such as "Face", "Edge" and "Ribbon", so a part
 * renamed in one place is no longer found in the other.
 */
#include "game/screens/popups/PopupKit.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace UI::Kit {

namespace {

// Relative luminance of an sRGB colour.
float luminance(engine::Color c) {
  // Undoes the sRGB curve of one channel, with its straight piece near black. The weights below
  // add up to 1, so white gives 1 and black gives 0.
  auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

// Dividing the lighter by the darker makes the order of the arguments irrelevant. White and black
// give 1.05 / 0.05 = 21, equal colours give 1, and alpha is not looked at.
float ContrastRatio(engine::Color a, engine::Color b) {
  const float la = luminance(a);
  const float lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color ReadableOn(engine::Color face) {
  const float white = ContrastRatio(engine::Color::White(), face);
  if (white >= 4.5f) return engine::Color::White();
  // On Palette::Amber, for example, white reaches only about 2 and the ink about 8, so the ink is
  // returned; a tie stays white.
  return ContrastRatio(Palette::Ink, face) > white ? Palette::Ink : engine::Color::White();
}

// Scales the three channels towards black and keeps alpha: with the default amount a channel of
// 0.5 becomes 0.36.
engine::Color Darker(engine::Color color, float amount) {
  return {color.r * (1.0f - amount), color.g * (1.0f - amount), color.b * (1.0f - amount), color.a};
}

engine::Label* AddLabel(engine::Node& node, std::string_view text, float size, engine::Color color,
                        engine::FontId font) {
  auto* label = node.AddComponent<engine::Label>(std::string(text), size, color);
  label->SetFont(font);
  // A label that took pointer hits could catch the touch meant for the button it sits on.
  label->SetRaycastTarget(false);
  return label;
}

engine::Label* MakeLabel(engine::Node& parent, const std::string& name, std::string_view text, float size,
                         engine::Color color, engine::Vec2 position, engine::Vec2 boxSize, engine::FontId font) {
  engine::Node* node = parent.CreateChild(name);
  node->SetSize(boxSize);
  node->SetAnchoredPosition(position);
  return AddLabel(*node, text, size, color, font);
}

engine::UiImage* MakeIcon(engine::Node& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size, engine::Color tint) {
  engine::Node* node = parent.CreateChild(name);
  node->SetSize(size);
  node->SetAnchoredPosition(position);
  auto* image = node->AddComponent<engine::UiImage>(sprite, tint);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::UiImage* MakePanel(engine::Node& parent, const std::string& name, engine::Color color, engine::Vec2 position,
                           engine::Vec2 size, float radius) {
  engine::Node* node = parent.CreateChild(name);
  node->SetSize(size);
  node->SetAnchoredPosition(position);
  auto* image = node->AddComponent<engine::UiImage>();
  image->SetColor(color);
  image->SetCornerRadius(radius);
  image->SetRaycastTarget(false);
  return image;
}

namespace {
constexpr float kEdgeDepth = 12.0f;  // how far the darker lower edge shows under a face
}  // namespace

engine::Button* MakeButton(engine::Node& parent, const std::string& name, engine::Color color, engine::Vec2 position,
                           engine::Vec2 size, float radius) {
  // One node holds the whole button (hiding it hides everything): an invisible hit area, the darker
  // lower edge, the coloured face the button tints, and a faint gloss over the face's upper half.
  engine::Node* node = parent.CreateChild(name);
  node->SetSize(size);
  node->SetAnchoredPosition(position);
  // The panels made below switch their pointer hits off, so this transparent image is left to
  // catch touches for the button.
  auto* hit = node->AddComponent<engine::UiImage>();
  hit->SetColor(engine::Color::Clear());
  // The edge has the same size as the face and is only shifted down, so the face covers all of it
  // but the lowest strip.
  MakePanel(*node, "Edge", Darker(color), {0.0f, -kEdgeDepth}, size, radius);
  engine::UiImage* face = MakePanel(*node, "Face", color, {0.0f, 0.0f}, size, radius);
  // For a 520 by 140 button with radius 70 the gloss is 457 wide and 58.8 high, centred 30.8 above
  // the middle. It spans 1.4 to 60.2, inside the face's top at 70.
  MakePanel(*node, "Gloss", engine::Color::White().WithAlpha(0.13f), {0.0f, size.y * 0.22f},
            {size.x - radius * 0.9f, size.y * 0.42f}, radius * 0.6f);
  auto* button = node->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  return button;
}

engine::Button* MakeTextButton(engine::Node& parent, const std::string& name, std::string_view caption,
                               engine::Color color, engine::Vec2 position, engine::Vec2 size,
                               engine::Color textColor, const std::string& iconSprite) {
  // A radius of half the height makes both ends fully round.
  engine::Button* button = MakeButton(parent, name, color, position, size, size.y * 0.5f);
  engine::Node& face = *button->GetNode();
  // White captions that would not read on a light face take the deep ink instead.
  if (textColor == engine::Color::White()) textColor = ReadableOn(color);
  const float textSize = size.y * 0.42f;
  if (iconSprite.empty()) {
    MakeLabel(face, "Caption", caption, textSize, textColor, {0.0f, 2.0f}, size);
  } else {
    // For a 520 by 140 button the icon is 70 units, centred at -183, and the caption's box is 380
    // wide, centred at 35. The icon takes the text colour after the ink swap above, so both match.
    const float icon = size.y * 0.5f;
    MakeIcon(face, "Icon", iconSprite, {-size.x * 0.5f + size.y * 0.55f, 0.0f}, {icon, icon}, textColor);
    MakeLabel(face, "Caption", caption, textSize, textColor, {size.y * 0.25f, 2.0f}, {size.x - size.y, size.y});
  }
  return button;
}

// The gloss is left alone because faint white suits any face. The caption keeps the colour chosen
// when the button was made, so a caller going from a dark to a light face has to recolour the text
// itself.
void SetButtonColor(engine::Button& button, engine::Color color) {
  engine::Node* node = button.GetNode();
  auto paint = [node](const char* part, engine::Color c) {
    engine::Node* child = node->Find(part);
    engine::UiImage* image = child != nullptr ? child->GetComponent<engine::UiImage>() : nullptr;
    if (image != nullptr) image->SetColor(c);
  };
  paint("Face", color);
  paint("Edge", Darker(color));
}

// The parts are switched off, not removed, so they can come back; the face, hit area and content
// are untouched.
void SetButtonChrome(engine::Button& button, bool visible) {
  for (const char* part : {"Edge", "Gloss"}) {
    if (engine::Node* child = button.GetNode()->Find(part)) child->SetActive(visible);
  }
}

engine::UiImage* ButtonFace(engine::Button& button) {
  engine::Node* face = button.GetNode()->Find("Face");
  // A button without a "Face" child is taken to carry its image on its own node.
  return face != nullptr ? face->GetComponent<engine::UiImage>() : button.GetNode()->GetComponent<engine::UiImage>();
}

engine::Button* MakeCloseButton(engine::Node& card, const std::string& name) {
  // The card must have its size by now. On a 900 by 960 card the button's centre lands at (420,
  // 450), so its 104 wide circle reaches 22 units past both edges. ResizeCard repeats the inset of
  // 30.
  const engine::Vec2 size = card.Size();
  engine::Button* button = MakeButton(card, name, Palette::Coral, {size.x * 0.5f - 30.0f, size.y * 0.5f - 30.0f},
                                      {104.0f, 104.0f}, 52.0f);
  MakeIcon(*button->GetNode(), "Icon", Sprite("icon_close"), {0.0f, 0.0f}, {46.0f, 46.0f});
  return button;
}

engine::Node* MakeBackdrop(engine::Node& canvasRoot, engine::CanvasGroup** group) {
  engine::Node* root = canvasRoot.CreateChild("Content");
  root->StretchToParent();
  *group = root->AddComponent<engine::CanvasGroup>();
  auto* dim = root->AddComponent<engine::UiImage>();
  dim->SetColor(engine::Color::FromHex("080B18").WithAlpha(0.62f));
  dim->SetRaycastTarget(true);  // nothing under a popup reacts
  return root;
}

engine::Node* AddCard(engine::Node& parent, const std::string& title, engine::Vec2 size, const std::string& cardName,
                      engine::Label** titleLabel) {
  // The panels are added from back to front, and the offsets used here appear again in ResizeCard,
  // so a change to one needs the same change in the other.
  engine::Node* card = parent.CreateChild(cardName);
  card->SetSize(size);
  // Soft shadow, the darker lower edge and the card.
  MakePanel(*card, "Shadow", engine::Color::Black().WithAlpha(0.35f), {0.0f, -22.0f}, {size.x + 8.0f, size.y + 8.0f},
            64.0f);
  MakePanel(*card, "Edge", Palette::CardEdge, {0.0f, -12.0f}, size, 60.0f);
  MakePanel(*card, "Bg", Palette::Card, {0.0f, 0.0f}, size, 60.0f);
  // The title ribbon sits across the top edge.
  MakePanel(*card, "RibbonEdge", Darker(Palette::Amber), {0.0f, size.y * 0.5f - 10.0f}, {560.0f, 124.0f}, 62.0f);
  // Centred on the top edge, the ribbon stands out above the card by half its height, 62 units.
  MakePanel(*card, "Ribbon", Palette::Amber, {0.0f, size.y * 0.5f}, {560.0f, 124.0f}, 62.0f);
  engine::Label* label =
      MakeLabel(*card, "Title", title, 60.0f, Palette::Ink, {0.0f, size.y * 0.5f + 2.0f}, {540.0f, 124.0f});
  if (titleLabel != nullptr) *titleLabel = label;
  return card;
}

// Puts the frame parts back where AddCard and MakeCloseButton would place them for the new size.
// Content a popup added itself keeps its position relative to the centre, and parts the card does
// not have are passed over.
void ResizeCard(engine::Node& card, engine::Vec2 size) {
  card.SetSize(size);
  const float top = size.y * 0.5f;
  // An extent is given only for parts that grow with the card; the ribbon and title keep their
  // size and just move.
  auto place = [&card](const char* name, engine::Vec2 at, std::optional<engine::Vec2> extent = std::nullopt) {
    if (engine::Node* node = card.Find(name)) {
      node->SetAnchoredPosition(at);
      if (extent) node->SetSize(*extent);
    }
  };
  place("Shadow", {0.0f, -22.0f}, engine::Vec2{size.x + 8.0f, size.y + 8.0f});
  place("Edge", {0.0f, -12.0f}, size);
  place("Bg", {0.0f, 0.0f}, size);
  place("RibbonEdge", {0.0f, top - 10.0f});
  place("Ribbon", {0.0f, top});
  place("Title", {0.0f, top + 2.0f});
  place("CloseBtn", {size.x * 0.5f - 30.0f, top - 30.0f});
  place("XmasDecor", {0.0f, top + 5.0f});
}

CardParts MakeCard(engine::Node& canvasRoot, const std::string& title, engine::Vec2 size, const std::string& cardName) {
  CardParts parts;
  // The backdrop comes first because it is the card's parent. That also puts the card under the
  // group, so one opacity fades both.
  parts.root = MakeBackdrop(canvasRoot, &parts.group);
  parts.card = AddCard(*parts.root, title, size, cardName, &parts.title);
  return parts;
}

std::string Sprite(std::string_view name) { return "sprites/home/" + std::string(name) + ".svg"; }

}  // namespace UI::Kit
