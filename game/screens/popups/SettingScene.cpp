// The look of the scene "Setting": a card with the sound switch, the tutorial button and the id row.
#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/screens/popups/PopupScene.h"
#include "game/screens/popups/SettingPopup.h"

namespace Scenes::Popups {
namespace {

using namespace UI::Kit;

// A switch: a rounded track that turns mint when on and a white knob that slides across.
engine::Toggle* makeSwitch(engine::Node& parent, engine::Vec2 position, std::function<void(bool)>& show) {
  // The node is built in its "on" look, mint with the knob at the right, and keeps it until show
  // is first called.
  engine::Node* node = parent.CreateChild("SoundBtn");
  node->SetSize({190.0f, 100.0f});
  node->SetAnchoredPosition(position);
  auto* track = node->AddComponent<engine::UiImage>();
  track->SetColor(Palette::Mint);
  track->SetCornerRadius(50.0f);
  auto* toggle = node->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(track);
  MakePanel(*node, "KnobShadow", engine::Color::Black().WithAlpha(0.22f), {45.0f, -5.0f}, {82.0f, 82.0f}, 41.0f);
  engine::UiImage* knob = MakePanel(*node, "Knob", engine::Color::White(), {45.0f, 0.0f}, {82.0f, 82.0f}, 41.0f);
  engine::Node* shadow = node->Find("KnobShadow");
  // Written through the reference into the popup's ShowSwitch. It holds plain pointers to the
  // nodes made here, so it may be called only while the scene's nodes exist.
  show = [track, knob, shadow](bool on) {
    track->SetColor(on ? Palette::Mint : Palette::Off);
    // The 82 wide knob centred at 45 ends at 86, 9 short of the track's edge at 95; the 100 high
    // track leaves the same 9 above and below.
    const float x = on ? 45.0f : -45.0f;
    // A quick second tap would otherwise leave two slides pulling the knob to opposite sides. The
    // shadow is not animated and jumps to its new place at once.
    engine::Tweens::KillAll(knob->GetNode());
    engine::Tweens::MoveAnchored(knob->GetNode(), {x, 0.0f}, 0.15f).SetEase(engine::Ease::OutQuad);
    shadow->SetAnchoredPosition({x, -5.0f});
  };
  return toggle;
}

void fill(SettingPopup& popup, CardParts& parts) {
  engine::Node& card = *parts.card;
  popup.Bg = card.Find("Bg");
  popup.Title = parts.title;
  popup.CloseBtn = MakeCloseButton(card);

  // Snow on the card's shoulders for the Christmas theme.
  engine::UiImage* snow = MakeIcon(card, "XmasDecor", Sprite("xmas_snow"), {0.0f, 0.0f}, {900.0f, 130.0f});
  popup._xmasDecor = snow->GetNode();
  // The snow is made after the title and would cover it; moving it ahead in the child order puts
  // it behind. This needs at least two siblings before the title.
  popup._xmasDecor->SetSiblingIndex(popup.Title->GetNode()->SiblingIndex() - 2);

  // The heights given to the rows here are those of the 900 high card; LayoutForUserId replaces
  // them before fill returns.
  MakePanel(card, "SoundRow", Palette::Inset, {0.0f, 250.0f}, {780.0f, 170.0f}, 40.0f);
  MakeIcon(card, "SoundIcon", Sprite("icon_sound"), {-300.0f, 250.0f}, {86.0f, 86.0f}, Palette::Amber);
  engine::Label* sound = MakeLabel(card, "SoundLabel", "Sound", 56.0f, Palette::Text, {-60.0f, 250.0f}, {320.0f, 120.0f});
  sound->SetAlignment(engine::TextAnchor::MiddleLeft);
  popup.SoundBtn = makeSwitch(card, {255.0f, 250.0f}, popup.ShowSwitch);

  popup.TutorialBtn = MakeTextButton(card, "TutorialBtn", "How to Play", Palette::Sky, {0.0f, 50.0f}, {780.0f, 150.0f},
                                     engine::Color::White(), Sprite("icon_tutorial"));

  // Everything of the id row hangs under this one node, so the controller hides it with a single
  // SetActive.
  engine::Node* idObj = card.CreateChild("UserIdObj");
  idObj->SetSize({780.0f, 170.0f});
  idObj->SetAnchoredPosition({0.0f, -170.0f});
  popup._userIdObj = idObj;
  // The button stretches over the whole row, so a tap anywhere on it copies the id, not just one
  // on the icon.
  engine::Node* idButton = idObj->CreateChild("CopyUserIdBtn");
  idButton->StretchToParent();
  auto* idFace = idButton->AddComponent<engine::UiImage>();
  idFace->SetColor(Palette::Inset);
  idFace->SetCornerRadius(40.0f);
  popup.CopyUserIdBtn = idButton->AddComponent<engine::Button>();
  popup.CopyUserIdBtn->SetTargetGraphic(idFace);
  MakeIcon(*idButton, "CopyIcon", Sprite("icon_copy"), {-310.0f, 0.0f}, {70.0f, 70.0f}, Palette::Muted);
  // Left empty here; OnActive writes the id each time the popup opens.
  popup.UserId = MakeLabel(*idButton, "UserId", "", 36.0f, Palette::Muted, {40.0f, 0.0f}, {640.0f, 150.0f},
                           engine::FontId::Body);

  engine::Label* version = MakeLabel(card, "Version", "Version " + engine::Application::Version(), 34.0f,
                                     Palette::Muted.WithAlpha(0.7f), {0.0f, 0.0f}, {700.0f, 60.0f}, engine::FontId::Body);
  // Rows from the top; the card ends under the id row when it is shown, else under the tutorial.
  engine::Node* rows[] = {card.Find("SoundRow"), card.Find("SoundIcon"), card.Find("SoundLabel"),
                          popup.SoundBtn->GetNode(), popup.TutorialBtn->GetNode(), idObj, version->GetNode()};
  // The rows are copied into the function and the card is held by reference, so both stay usable
  // after fill returns, for as long as the scene's nodes live.
  popup.LayoutForUserId = [&card, rows](bool showId) {
    const float height = showId ? 900.0f : 700.0f;
    ResizeCard(card, {900.0f, height});
    const float top = height * 0.5f;
    // Heights count from the card's centre: at 900 the top is 450 and the sound row sits at 250,
    // at 700 the top is 350 and the row sits at 150.
    const float soundY = top - 200.0f;
    // The first four entries make up the sound row: they share a height and keep their own x. The
    // indexes here and below rely on the order of the rows array.
    for (int i = 0; i < 4; ++i) rows[i]->SetAnchoredPosition({rows[i]->Rect().anchoredPosition.x, soundY});
    rows[4]->SetAnchoredPosition({0.0f, top - 400.0f});
    // The id row is placed in the short layout too, where it falls on the version line; it must be
    // hidden whenever showId is false.
    rows[5]->SetAnchoredPosition({0.0f, top - 620.0f});
    rows[6]->SetAnchoredPosition({0.0f, -top + 75.0f});
  };
  // Starts with the short card; OnActive lays it out again once it knows whether the id is shown.
  popup.LayoutForUserId(false);
}

}  // namespace

void RegisterSettingScene() {
  engine::SceneSystem::Register(SettingPopup::kSceneName, [](engine::Scene& scene) {
    UI::BuildPopupScene<SettingPopup>(scene, SettingPopup::kSceneName, "SETTINGS", {900.0f, 900.0f}, fill);
  });
}

}  // namespace Scenes::Popups
