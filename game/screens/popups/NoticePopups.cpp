// The two notices: the new theme after an update, and the missing connection.
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/screens/popups/PopupScene.h"
#include "game/screens/popups/VersionUpdatePopup.h"

namespace Scenes::Popups {

// The theme is granted as soon as the popup is shown, not on a button press, so a player who only
// closes it owns the theme all the same.
void VersionUpdatePopup::OnShown() {
  ZZ::Controller::OnShown();
  if (Profile::ProfileService* profile = GameManager::ProfileService()) {
    // The ownership check keeps a second showing from adding the same theme again.
    if (!profile->CheckExistedTheme(kNewThemeId)) profile->AddFreeTheme(kNewThemeId);
  }
  CloseBtn->onClick.AddListener([] { ZZ::SceneManager::Close(true, false); });
  OkBtn->onClick.AddListener([this] { Ok(); });
}

// OnShown adds its listeners at each showing, so they must go here; left in place, one tap after a
// second showing would run its action twice.
void VersionUpdatePopup::OnHidden() {
  CloseBtn->onClick.RemoveAllListeners();
  OkBtn->onClick.RemoveAllListeners();
  ZZ::Controller::OnHidden();
}

// Only this path switches to the theme, and it relies on OnShown having added it. Without a
// profile service the popup just closes.
void VersionUpdatePopup::Ok() {
  if (Profile::ProfileService* profile = GameManager::ProfileService()) profile->SetTheme(kNewThemeId);
  ZZ::SceneManager::Close(true, false);
}

// Both buttons go through OnKeyBack, so the way out is defined in one place.
void NoInternetConnectionPopup::OnShown() {
  ZZ::Controller::OnShown();
  CloseBtn->onClick.AddListener([this] { OnKeyBack(); });
  OkBtn->onClick.AddListener([this] { OnKeyBack(); });
}

void NoInternetConnectionPopup::OnHidden() {
  CloseBtn->onClick.RemoveAllListeners();
  OkBtn->onClick.RemoveAllListeners();
  ZZ::Controller::OnHidden();
}

void NoInternetConnectionPopup::OnKeyBack() { ZZ::SceneManager::Close(true, true); }

namespace {

using namespace UI::Kit;

// Runs from BuildPopupScene once the card exists and sets the fields that OnShown, OnHidden and Ok
// use. Positions count from the card's centre: on this 960 high card the button at -330 spans -400
// to -260, clear of the lower edge at -480.
void fillVersionUpdate(VersionUpdatePopup& popup, CardParts& parts) {
  engine::Node& card = *parts.card;
  popup.LayerOverlay = parts.root;
  popup.PopupPanel = &card;
  popup.CloseBtn = MakeCloseButton(card);
  MakeIcon(card, "ThemePreview", Sprite("theme_wood_preview"), {0.0f, 150.0f}, {380.0f, 380.0f});
  MakeLabel(card, "Message", "A warm wooden board is here,\nand it is yours for free!", 44.0f, Palette::Text,
            {0.0f, -150.0f}, {840.0f, 140.0f}, engine::FontId::Body);
  popup.OkBtn = MakeTextButton(card, "OkBtn", "Use it now", Palette::Mint, {0.0f, -330.0f}, {520.0f, 140.0f});
}

void fillNoInternet(NoInternetConnectionPopup& popup, CardParts& parts) {
  engine::Node& card = *parts.card;
  // Found by the name AddCard gives the panel; the two must stay the same.
  popup.Bg = card.Find("Bg");
  popup.Title = parts.title->GetNode();
  popup.CloseBtn = MakeCloseButton(card);
  // The radius of 110 is half the side of 220, which rounds the panel into a circle behind the
  // icon.
  MakePanel(card, "IconDisc", Palette::Inset, {0.0f, 150.0f}, {220.0f, 220.0f}, 110.0f);
  MakeIcon(card, "Icon", Sprite("icon_no_wifi"), {0.0f, 150.0f}, {140.0f, 140.0f}, Palette::Coral);
  MakeLabel(card, "Message", "Please check your internet\nconnection and try again.", 46.0f, Palette::Text,
            {0.0f, -70.0f}, {800.0f, 140.0f}, engine::FontId::Body);
  popup.OkBtn = MakeTextButton(card, "OkBtn", "OK", Palette::Sky, {0.0f, -250.0f}, {420.0f, 140.0f});
}

}  // namespace

void RegisterNoticeScenes() {
  engine::SceneSystem::Register(VersionUpdatePopup::kSceneName, [](engine::Scene& scene) {
    UI::BuildPopupScene<VersionUpdatePopup>(scene, VersionUpdatePopup::kSceneName, "NEW THEME", {900.0f, 960.0f},
                                            fillVersionUpdate);
  });
  engine::SceneSystem::Register(NoInternetConnectionPopup::kSceneName, [](engine::Scene& scene) {
    UI::BuildPopupScene<NoInternetConnectionPopup>(scene, NoInternetConnectionPopup::kSceneName, "OFFLINE",
                                                   {900.0f, 720.0f}, fillNoInternet);
  });
}

}  // namespace Scenes::Popups
