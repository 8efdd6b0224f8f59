/*
 * Builds the rotate button as a tree of nodes and repaints it from the values its caller passes
 * in. The price is kept as the text of the cost label: SetCost writes it and Refresh reads it back
 * to decide whether the button looks disabled, so a new price has to be set before Refresh. The
 * slot markers and the guide run endless tweens, which are killed before they are restarted or
 * hidden.
 */
#include "game/gameplay/rotate/ButtonRotate.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "game/gameplay/rotate/ButtonRotateLook.h"
#include "game/gameplay/rotate/RotationBooster.h"

namespace {
// The two background sprites of the button.
constexpr std::array<const char*, 2> _spriteForBgRotateBtns = {"sprites/gameplay/rotate_bg_0.svg",
                                                               "sprites/gameplay/rotate_bg_1.svg"};

// The label takes no raycasts, so a tap on the text is left to the button underneath, and long
// text runs past the node's sides instead of being fitted to them.
engine::Label* addLabel(engine::Node* node, const std::string& text, float size, engine::Color colour) {
  auto* label = node->AddComponent<engine::Label>(text, size, colour);
  label->SetFont(engine::FontId::Display);
  label->SetRaycastTarget(false);
  label->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
  return label;
}
}  // namespace

// The markers and the guide become children of markerParent, not of the button, because their
// places come from the tray slots. Both start inactive until ShowAnim and ShowGuide turn them on.
ButtonRotate* ButtonRotate::Create(engine::Node* parent, engine::Node* markerParent,
                                   const std::array<engine::Vec2, 3>& slotPositions) {
  engine::Node* node = parent->CreateChild("RotateButton");
  node->SetSize({150, 150});
  auto* self = node->AddComponent<ButtonRotate>();
  self->_bgRotateBtn = node->AddComponent<engine::UiImage>(_spriteForBgRotateBtns[0]);
  self->_btnRotate = node->AddComponent<engine::Button>();

  engine::Node* icon = node->CreateChild("Icon");
  icon->SetSize({92, 92});
  icon->SetAnchoredPosition({0, 6});
  self->_iconRotation = icon->AddComponent<engine::UiImage>("sprites/gameplay/rotate.svg");
  self->_iconRotation->SetRaycastTarget(false);

  engine::Node* cost = node->CreateChild("Cost");
  cost->SetSize({_bgRotationCost_DefaultWidth, 56});
  cost->SetAnchoredPosition({0, -78});
  self->_imgRotationCost = cost;
  self->_bgRotationCost = cost->AddComponent<engine::UiImage>();
  self->_bgRotationCost->SetCornerRadius(28);
  self->_bgRotationCost->SetRaycastTarget(false);
  engine::Node* costLabel = cost->CreateChild("Label");
  costLabel->StretchToParent();
  // Until SetCost runs, CostOnLabel reads this text as a price of 0.
  self->_lbCost = addLabel(costLabel, "FREE", 36, engine::Color::White());

  engine::Node* count = node->CreateChild("Count");
  count->SetSize({60, 60});
  count->SetAnchoredPosition({52, 52});
  self->_rotateCountPanel = count;
  auto* countBg = count->AddComponent<engine::UiImage>();
  countBg->SetColor(engine::Color::FromHex("E53950"));
  countBg->SetCornerRadius(30);
  countBg->SetRaycastTarget(false);
  engine::Node* countLabel = count->CreateChild("Label");
  countLabel->StretchToParent();
  self->_rotateCount = addLabel(countLabel, "0", 36, engine::Color::White());

  for (size_t i = 0; i < 3; ++i) {
    engine::Node* marker = markerParent->CreateChild("RotateMarker" + std::to_string(i));
    marker->SetSize({84, 84});
    marker->SetLocalPosition(slotPositions[i] + engine::Vec2{0, 150});
    auto* image = marker->AddComponent<engine::UiImage>("sprites/gameplay/rotate_marker.svg");
    image->SetRaycastTarget(false);
    marker->SetActive(false);
    self->_animRotation[i] = image;
  }

  engine::Node* guide = markerParent->CreateChild("RotationGuide");
  guide->SetSize({900, 70});
  // Centred across the content, with its height taken from slot 0 alone; at 205 above the slot it
  // clears the markers, which sit at 150.
  guide->SetLocalPosition({0, slotPositions[0].y + 205});
  self->_rotationGuide = guide;
  self->_lbRotationGuide =
      addLabel(guide, "Tap a block to turn it, hold to drag it", 40, engine::Color::White());
  guide->SetActive(false);
  return self;
}

// Recomputes the disabled state first, since the sprite, the tint and the icon's alpha depend on
// it.
void ButtonRotate::Refresh(const BoardLook& look, int rotateCount, int coins) {
  UpdateUIs(rotateCount);
  _disabled = RotationBooster::IsButtonDisabled(rotateCount, CostOnLabel(), coins);
  // True for a theme that offers the day/night switch and has no block overlay; a look without a
  // theme counts as false.
  const bool switchWithoutOverlay = look.Theme != nullptr &&
                                    look.Theme->Background.EnableSwitchDayNightButton &&
                                    look.Theme->ThemeBlockOverlay.empty();
  const ButtonRotateLook bg = ButtonRotateLook::For(_disabled, look.Id(), switchWithoutOverlay, look.Night);
  _bgRotateBtn->SetSprite(_spriteForBgRotateBtns[static_cast<size_t>(bg.Sprite)]);
  engine::Color colour = look.RotationColor();
  // The day colour lives in the theme, so without one the tint stays the look's own rotation
  // colour.
  if (bg.DayColour && look.Theme != nullptr) colour = look.Theme->UIColor.IngameRotationDayMode;
  _bgRotateBtn->SetColor(colour);
  _iconRotation->SetAlpha(_disabled ? 0.55f : 1.0f);
  const engine::Color costColour = look.RotationCostColor();
  _bgRotationCost->SetColor(costColour);
  // The price stays readable on light and dark panels alike.
  const float luminance = 0.2126f * costColour.r + 0.7152f * costColour.g + 0.0722f * costColour.b;
  // Pure green weighs 0.7152 and gets the dark text, while pure red at 0.2126 gets white.
  _lbCost->SetColor(luminance > 0.6f ? engine::Color::FromHex("2A3352") : engine::Color::White());
  const engine::Color markerColour =
      look.IsNeon() && look.Theme != nullptr ? look.Theme->UIColor.IngameRotationAnimation : colour;
  for (engine::UiImage* marker : _animRotation) marker->SetColor(markerColour);
  _lbRotationGuide->SetColor(look.TextColor());
}

// The two panels exclude each other: a count of 1 or more shows the number, 0 or less shows the
// price.
void ButtonRotate::UpdateUIs(int rotateCount) {
  _rotateCountPanel->SetActive(rotateCount > 0);
  _rotateCount->SetText(std::to_string(rotateCount));
  _imgRotationCost->SetActive(rotateCount <= 0);
}

// The background is sized from the text, not the number, so a four-character price such as "1250"
// makes it 170 wide; the height is kept.
void ButtonRotate::SetCost(int cost) {
  const std::string text = RotationBooster::CostText(cost);
  _lbCost->SetText(text);
  engine::Vec2 size = _imgRotationCost->Size();
  size.x = RotationBooster::CostBackgroundWidth(text);
  _imgRotationCost->SetSize(size);
}

int ButtonRotate::CostOnLabel() const {
  return RotationBooster::CostFromText(_lbCost->Text());
}

// Killing the old tween first keeps repeated calls from stacking turns on one marker, and hidden
// slots get no new tween. The angle goes back to 0 so that the visible markers turn in step.
void ButtonRotate::ShowAnim(const std::array<bool, 3>& showList) {
  for (size_t i = 0; i < 3; ++i) {
    engine::Node* marker = _animRotation[i]->GetNode();
    engine::Tweens::KillAll(marker);
    marker->SetActive(showList[i]);
    if (!showList[i]) continue;
    marker->SetLocalRotation(0);
    // A full turn ends at the angle it began with, and linear easing keeps the speed constant, so
    // the loop shows no seam.
    engine::Tweens::Rotate(marker, -360.0f, 2.0f).SetEase(engine::Ease::Linear).SetLoops(-1);
  }
}

void ButtonRotate::HideAnim() {
  for (engine::UiImage* marker : _animRotation) {
    engine::Tweens::KillAll(marker->GetNode());
    marker->GetNode()->SetActive(false);
  }
}

// Stops a running pulse before anything else, so showing the guide twice leaves one loop and
// hiding it leaves none.
void ButtonRotate::ShowGuide(bool show) {
  engine::Tweens::KillAll(_rotationGuide);
  _rotationGuide->SetActive(show);
  if (!show) return;
  engine::Label* label = _lbRotationGuide;
  // Animates the label's alpha but hands the tween _rotationGuide, the same node that KillAll is
  // given above.
  auto fade = [label, this](float to, float seconds) {
    return engine::Tweens::To(
        _rotationGuide, [label] { return label->Alpha(); }, [label](float a) { label->SetAlpha(a); }, to,
        seconds);
  };
  engine::Sequence loop = engine::Tweens::NewSequence(_rotationGuide);
  // The first step drops the alpha to 0 almost at once, whatever value a killed pulse left behind.
  // One round lasts 0.01 + 0.5 + 2.0 + 0.5 = 3.01 seconds.
  loop.Append(fade(0.0f, 0.01f)).Append(fade(1.0f, 0.5f)).AppendInterval(2.0f).Append(fade(0.0f, 0.5f));
  loop.SetLoops(-1);
}
