/*
 * Assembles widgets as node trees and wires their parts together. Both button makers share one
 * template that differs only in the component added last, while MakeSwitch splits the work: the
 * engine toggle holds the state, SwitchLook draws it and XToggle is what the caller gets. Sizes of
 * inner parts are derived from the outer size, so proportions hold.
 */
#include "game/screens/widgets/WidgetStyle.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/screens/widgets/SwitchLook.h"
#include "game/screens/widgets/XHoldableButton.h"
#include "game/screens/widgets/XToggle.h"

namespace UI::WidgetStyle {
namespace {

// Puts the parts of a button on a node and hands them to its XButton.
template <typename T>
T* buildButton(engine::Node* parent, const std::string& name, const std::string& caption, engine::Vec2 size,
               engine::Color face, engine::Color text) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSize(size);
  auto* image = node->AddComponent<engine::UiImage>("", face);
  // Half the height as radius gives fully round ends: a button 100 high gets corners of 50 and,
  // below, a caption of size 40.
  image->SetCornerRadius(size.y * 0.5f);
  auto* engineButton = node->AddComponent<engine::Button>();
  engineButton->Colors().pressed = Palette::PressedTint();
  engineButton->Colors().disabled = Palette::DisabledTint();
  engineButton->Colors().fadeDuration = 0.08f;

  engine::Node* captionNode = node->CreateChild("Caption");
  captionNode->StretchToParent();
  auto* label = captionNode->AddComponent<engine::Label>(caption, size.y * 0.4f, text);
  label->SetFont(engine::FontId::Display);
  // The caption stretches over the whole button, so it must let the pointer through to the face
  // behind it.
  label->SetRaycastTarget(false);

  auto* button = node->AddComponent<T>();
  button->_optImage = image;
  button->_optButton = engineButton;
  button->_optText = label;
  // Comes after _optText is assigned because SetText reaches the label only through that pointer;
  // it also stores the caption, so Text() agrees with what is shown.
  button->SetText(caption);
  return button;
}

}  // namespace

XButton* MakeButton(engine::Node* parent, const std::string& name, const std::string& caption,
                    engine::Vec2 size, engine::Color face, engine::Color text) {
  return buildButton<XButton>(parent, name, caption, size, face, text);
}

XHoldableButton* MakeHoldableButton(engine::Node* parent, const std::string& name, const std::string& caption,
                                    engine::Vec2 size, engine::Color face, engine::Color text) {
  return buildButton<XHoldableButton>(parent, name, caption, size, face, text);
}

XToggle* MakeSwitch(engine::Node* parent, const std::string& name, bool on) {
  const engine::Vec2 size{180.0f, 96.0f};
  engine::Node* node = parent->CreateChild(name);
  node->SetSize(size);
  auto* track = node->AddComponent<engine::UiImage>("", on ? Palette::Accent() : Palette::Off());
  track->SetCornerRadius(size.y * 0.5f);
  auto* toggle = node->AddComponent<engine::Toggle>();
  // The track's colour belongs to SwitchLook, so the toggle applies no transition of its own.
  toggle->SetTransition(engine::Transition::None);
  // Sets the starting state without raising a change; SwitchLook::Start reads it later to place
  // the knob.
  toggle->SetIsOnWithoutNotify(on);

  engine::Node* knob = node->CreateChild("Knob");
  // 96 - 16 gives a knob of 80, leaving a margin of 8 above and below.
  const float knobSize = size.y - 16.0f;
  knob->SetSize({knobSize, knobSize});
  auto* knobImage = knob->AddComponent<engine::UiImage>("", Palette::Text());
  knobImage->SetCornerRadius(knobSize * 0.5f);
  knobImage->SetRaycastTarget(false);

  auto* look = node->AddComponent<SwitchLook>();
  look->toggle = toggle;
  look->track = track;
  look->knob = knob;
  look->onColor = Palette::Accent();
  look->offColor = Palette::Off();
  // (180 - 96) / 2 = 42 from the centre. The knob's edge then lies at 42 + 40 = 82 of the track's
  // half width of 90, the same margin of 8 as above and below.
  look->travel = (size.x - size.y) * 0.5f;

  auto* xtoggle = node->AddComponent<XToggle>();
  xtoggle->_optImage = track;
  xtoggle->_toggle = toggle;
  xtoggle->_icon = knobImage;
  return xtoggle;
}

}  // namespace UI::WidgetStyle
