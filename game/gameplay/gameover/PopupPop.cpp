/*
 * Builds popup cards from simple nodes and animates them in and out. PopupCard::Create makes the
 * card, gives it a CanvasGroup for fading and ties a PopupPopAnimation to the controller; the
 * other builders add parts to a card or a node within it. HideBeforeShowing sets the small,
 * transparent state from which Show grows the card, and Hide shrinks and fades it again. Show ends
 * in OnShown and Hide in OnHidden, at once without animation and otherwise when the sequence
 * completes.
 */
#include "game/gameplay/gameover/PopupPop.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/views/UiBuild.h"

namespace Scenes::Popups {

void PopupPopAnimation::HideBeforeShowing() {
  // Show sets no starting values of its own, so the card pops up from 0.6 only if this ran before
  // it.
  _card->SetLocalScale({0.6f, 0.6f});
  if (auto* group = _card->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
}

void PopupPopAnimation::Show(bool hasAnimation) {
  auto* group = _card->GetComponent<engine::CanvasGroup>();
  if (!hasAnimation) {
    _card->SetLocalScale({1, 1});
    if (group) group->SetAlpha(1);
    OnShown();
    return;
  }
  // A hide still running would pull scale and alpha the other way and report OnHidden at its end,
  // so it is stopped first.
  engine::Tweens::KillAll(_card);
  engine::Sequence show = engine::Tweens::NewSequence(_card);
  show.Append(engine::Tweens::Scale(_card, 1.0f, 0.32f).SetEase(engine::Ease::OutBack));
  if (group)
    show.Join(engine::Tweens::To(
        _card, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f, 0.18f));
  // The callbacks hold this and the group as plain pointers, so both must live until the sequence
  // has ended or been killed.
  show.OnComplete([this] { OnShown(); });
}

void PopupPopAnimation::Hide(bool hasAnimation) {
  auto* group = _card->GetComponent<engine::CanvasGroup>();
  if (!hasAnimation) {
    OnHidden();
    return;
  }
  engine::Tweens::KillAll(_card);
  engine::Sequence hide = engine::Tweens::NewSequence(_card);
  // Scale and fade both take 0.16, so the card is fully transparent when OnHidden is reported.
  hide.Append(engine::Tweens::Scale(_card, 0.85f, 0.16f).SetEase(engine::Ease::InQuad));
  if (group)
    hide.Join(engine::Tweens::To(
        _card, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, 0.16f));
  hide.OnComplete([this] { OnHidden(); });
}

engine::Node* PopupCard::Create(ZZ::Controller* controller, engine::Vec2 size, const std::string& title) {
  engine::Node* root = controller->GetNode();
  engine::Node* card = UiBuild::Child(root, "Popup", size);
  card->AddComponent<engine::CanvasGroup>();
  UiBuild::Image(card, "Shadow", "", size + engine::Vec2{16, 16}, {0, -14}, engine::Color{0, 0, 0, 0.35f},
                 64);
  UiBuild::Image(card, "Edge", "", size, {0, 0}, PopupColours::CardEdge(), 60);
  // Being 12 units smaller each way, the body leaves a rim of 6 units of the edge colour around
  // it.
  UiBuild::Image(card, "Body", "", size - engine::Vec2{12, 12}, {0, 0}, PopupColours::Card(), 56);
  if (!title.empty()) {
    // The ribbon straddles the card's top edge: on a card 900 high the edge is at 450 and the
    // ribbon reaches from 385 to 535.
    UiBuild::Image(card, "TitleRibbon", "sprites/gameplay/title_ribbon.svg", {720, 150},
                   {0, size.y * 0.5f + 10});
    UiBuild::Text(card, "Title", title, 70, {640, 110}, {0, size.y * 0.5f + 22}, engine::Color::White());
  }
  auto* animation = root->AddComponent<PopupPopAnimation>(card);
  animation->target = controller;
  controller->Animation = animation;
  return card;
}

engine::Button* PopupCard::WideButton(engine::Node* parent, const std::string& name,
                                      const std::string& caption, engine::Color colour, engine::Vec2 size,
                                      engine::Vec2 position, const std::string& icon) {
  engine::Node* node = UiBuild::Child(parent, name, size, position);
  UiBuild::Image(node, "Shade", "", size, {0, -8}, colour.Lerp(engine::Color::Black(), 0.35f), size.y * 0.5f);
  auto* face = node->AddComponent<engine::UiImage>();
  face->SetColor(colour);
  face->SetCornerRadius(size.y * 0.5f);
  auto* button = node->AddComponent<engine::Button>();
  UiBuild::Image(node, "Gloss", "", {size.x - 40, size.y * 0.36f}, {0, size.y * 0.22f},
                 engine::Color{1, 1, 1, 0.16f}, size.y * 0.18f);
  // With an icon the caption moves 34 units right to make room for it.
  const float textX = icon.empty() ? 0.0f : 34.0f;
  if (!icon.empty())
    UiBuild::Image(node, "Icon", icon, {size.y * 0.55f, size.y * 0.55f},
                   {-size.x * 0.5f + size.y * 0.62f, 0});
  UiBuild::Text(node, "Caption", caption, size.y * 0.42f, size, {textX, 2});
  return button;
}

engine::Button* PopupCard::CloseButton(engine::Node* card) {
  // The offsets let the button stick out of the corner by 20 units: on a card 900 wide its centre
  // is at x = 420 and its right side at 470, past the edge at 450.
  const engine::Vec2 size = card->Size();
  engine::Node* node = UiBuild::Child(card, "CloseBtn", {100, 100}, {size.x * 0.5f - 30, size.y * 0.5f - 30});
  auto* image = node->AddComponent<engine::UiImage>("sprites/gameplay/close.svg");
  (void)image;
  return node->AddComponent<engine::Button>();
}

engine::Node* PopupCard::XmasDecor(engine::Node* card) {
  const engine::Vec2 size = card->Size();
  engine::UiImage* snow = UiBuild::Image(card, "XmasDecor", "sprites/gameplay/snow_cap.svg", {size.x, 90},
                                         {0, size.y * 0.5f - 20});
  // Hidden until a controller's OnActive switches it on for the theme.
  snow->GetNode()->SetActive(false);
  return snow->GetNode();
}

}  // namespace Scenes::Popups
