/*
 * Builds the theme list screen and runs its controller. The scene builder wires the header, the
 * scrolling list and the confirmation panel into the controller's public pointers, which must be
 * set before the controller's handlers run. OnActive then gives the list its data sources and
 * fills it. Taps in the list come back as OnPurchase or OnSelectTheme, which change the profile,
 * and refresh brings the coin label and item states in line with it. While the scene is shown, bus
 * messages on the coin and theme topics trigger the same refresh.
 */
#include "game/gameplay/themes/ThemeListScene.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/host/DumpRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/bus/MessageBus.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/app/scenes/SceneManager.h"
#include "game/gameplay/themes/ThemeCatalog.h"
#include "game/gameplay/themes/ThemeListRules.h"
#include "game/gameplay/themes/ThemeView.h"
#include "game/gameplay/themes/ThemeWidgets.h"

namespace Scenes {
namespace {

namespace w = UI::ThemeWidgets;
using P = UI::ThemeWidgets::Palette;

// Brings up the game's services when the list is the first screen (a developer start with
// --scene), then fills the list.
engine::Routine startServicesThenFill(ThemeList* list) {
  co_await GameManager::Init();
  // Null data leaves the _data stored by the first OnActive in place, so the opener's callback
  // survives the wait.
  list->OnActive(nullptr);
}

// An "X" drawn by two crossed bars.
void closeIcon(engine::Node* parent) {
  for (float angle : {45.0f, -45.0f}) {
    // The corner radius of 5 is half the bar's height of 10, which rounds its ends. Pointer hits
    // are turned off so a tap on the cross reaches the button beneath.
    engine::UiImage* bar = w::Plate(parent, "Bar", {0, 0}, {56, 10}, P::Text(), 5);
    bar->SetRaycastTarget(false);
    bar->GetNode()->SetLocalRotation(angle);
  }
}

// Positions count from the parent's centre: the header's 850 is 1920 / 2 - 220 / 2, so it spans
// 740 to 960, the canvas's top edge. The coin label shows "0" until the first refresh.
void buildHeader(engine::Node* root, ThemeList* controller) {
  // The canvas is 1080 x 1920 units; the header takes its top 220.
  engine::Node* header = w::Plate(root, "Header", {0, 850}, {1080, 220}, P::Header(), 0)->GetNode();
  w::Text(header, "Title", {0, 0}, {560, 110}, "Themes", 84.0f, P::Text());

  engine::Button* close = w::CaptionButton(header, "CloseBtn", {-430, 0}, {120, 120}, engine::Color::FromHex("FFFFFF1A"),
                                           "", P::Text());
  closeIcon(close->GetNode());
  close->onClick.AddListener([controller] { controller->CloseList(); });

  engine::UiImage* coins = w::Plate(header, "Coins", {350, 0}, {300, 96}, engine::Color::FromHex("0000004D"), 48);
  coins->SetRaycastTarget(false);
  w::Child(coins->GetNode(), "Icon", {-112, 0}, {76, 76})->AddComponent<engine::UiImage>("sprites/shop/coins_small.svg")
      ->SetRaycastTarget(false);
  controller->CoinLabel = w::Text(coins->GetNode(), "CoinText", {30, 0}, {200, 96}, "0", 52.0f, P::Accent());
}

// The panel is built once, hidden, and reused: OnPurchase sets its text and shows it, and either
// button hides it again through ConfirmPurchase.
void buildConfirm(engine::Node* root, ThemeList* controller) {
  engine::Node* panel = root->CreateChild("Confirm");
  panel->StretchToParent();
  panel->AddComponent<engine::UiImage>("", engine::Color::FromHex("000000A6"));  // takes the taps behind it
  engine::UiImage* card = w::Plate(panel, "Card", {0, 0}, {880, 560}, P::Header(), 48);
  engine::Node* c = card->GetNode();
  controller->ConfirmMessage =
      w::Text(c, "Message", {0, 90}, {780, 240}, "", 54.0f, P::Text(), engine::FontId::Body);
  w::CaptionButton(c, "ConfirmNo", {-200, -170}, {330, 120}, engine::Color::FromHex("FFFFFF26"), "No", P::Text())
      ->onClick.AddListener([controller] { controller->ConfirmPurchase(false); });
  w::CaptionButton(c, "ConfirmYes", {200, -170}, {330, 120}, P::Accent(), "Yes", P::AccentText())
      ->onClick.AddListener([controller] { controller->ConfirmPurchase(true); });
  panel->SetActive(false);
  controller->ConfirmPanel = panel;
}

void buildThemeList(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot(ThemeList::kSceneName);
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* controller = root->AddComponent<ThemeList>();

  engine::Node* backdrop = root->CreateChild("Backdrop");
  backdrop->StretchToParent();
  backdrop->AddComponent<engine::UiImage>("", P::Backdrop());

  // The list fills the screen below the header.
  engine::Node* area = root->CreateChild("ListArea");
  area->SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, sizeDelta is relative to the parent's size: 1920 -
  // 220 leaves 1700. The pivot on the bottom edge makes the 220 come off the top.
  area->Rect().sizeDelta = {0, -220};
  area->SetPivot({0.5f, 0.0f});
  area->SetAnchoredPosition({0, 0});
  controller->View = UI::ThemeView::Create(area, {1080, 1700});
  controller->View->GetNode()->StretchToParent();
  controller->View->OnPurchase.AddListener([controller](const Data::Theme& t) { controller->OnPurchase(t); });
  controller->View->OnSelectTheme.AddListener([controller](const Data::Theme& t) { controller->OnSelectTheme(t); });

  buildHeader(root, controller);
  buildConfirm(root, controller);
  root->AddComponent<ZZ::ControllerSupporter>(controller, std::vector<engine::Canvas*>{canvas});
}

}  // namespace

Profile::ProfileService* ThemeList::profile() const { return GameManager::ProfileService(); }

// Without a game manager, this call only stores the data and starts the routine, which calls
// OnActive again once Init has finished.
void ThemeList::OnActive(std::shared_ptr<ZZ::Data> data) {
  Controller::OnActive(data);
  if (data) _data = std::dynamic_pointer_cast<ThemeListData>(data);
  if (!GameManager::IsCreated()) {
    StartRoutine(startServicesThenFill(this));
    return;
  }
  Profile::ProfileService* p = profile();
  if (p == nullptr) return;  // the services are still starting: the routine fills the list
  // The sources must be set before OnCreateView, which reads both. The ownership source asks the
  // profile at each call, so a later refresh sees new purchases.
  View->SetSources([] { return Themes::AllThemes(Themes::Catalogue()); },
                   [p] {
                     return UI::ThemeOwnership{[p](const std::string& id) { return p->CheckExistedTheme(id); },
                                               p->GetCurrentThemeId()};
                   });
  // A list that is still created is not rebuilt or scrolled back to the top; refresh only updates
  // its item states.
  if (!View->IsCreated()) View->OnCreateView();
  refresh();
}

void ThemeList::OnShown() {
  Controller::OnShown();
  ZMBus::MessageBus* bus = GameManager::MessageBus();
  // The flag keeps a repeated OnShown from subscribing twice. Without a bus it stays false, so a
  // later OnShown tries again.
  if (bus && !_subscribed) {
    bus->Subscribe(ZMBus::Topic::COIN_CHANGE, &_subscriber);
    bus->Subscribe(ZMBus::Topic::CHANGE_THEME, &_subscriber);
    _subscribed = true;
  }
}

void ThemeList::OnHidden() {
  Controller::OnHidden();
  ZMBus::MessageBus* bus = GameManager::MessageBus();
  if (bus && _subscribed) {
    bus->UnSubscribe(ZMBus::Topic::COIN_CHANGE, &_subscriber);
    bus->UnSubscribe(ZMBus::Topic::CHANGE_THEME, &_subscriber);
  }
  _subscribed = false;
  // The items go too, so the next OnActive builds them anew.
  View->OnHiddenView();
}

void ThemeList::OnDestroy() {
  // The bus was given a pointer to the member _subscriber, so it has to be withdrawn before this
  // object goes. After an ordinary OnHidden the flag is already false.
  if (_subscribed) OnHidden();
  Controller::OnDestroy();
}

void ThemeList::OnKeyBack() {
  // Back counts as "No" while the confirmation is open; it takes a second press to leave the list.
  if (ConfirmPanel->ActiveSelf()) {
    ConfirmPurchase(false);
    return;
  }
  CloseList();
}

void ThemeList::CloseList() {
  // Closing needs another scene on the stack to return to; when the list is alone, the game screen
  // is opened instead.
  if (ZZ::SceneManager::Stack().size() >= 2) {
    ZZ::SceneManager::Close();
  } else {
    ZZ::SceneManager::Scene("Gameplay", true);
  }
}

void ThemeList::OnPurchase(const Data::Theme& theme) {
  Profile::ProfileService* p = profile();
  if (p == nullptr || p->CheckExistedTheme(theme.Id)) return;
  // A balance equal to the price passes. With 320 coins and a price of 500, the log reports 180
  // short and no confirmation opens.
  if (p->Coin() < theme.CoinValue) {
    // The out-of-coins popup offers the missing amount; it is not part of the game yet.
    engine::Log::Info("ThemeList: {} coins short for {}", theme.CoinValue - p->Coin(), theme.Id);
    return;
  }
  // Only the address is kept, so the record must stay alive until the confirmation is answered.
  _pendingTheme = &theme;
  ConfirmMessage->SetText(fmt::format(fmt::runtime(kConfirmText), theme.CoinValue));
  ConfirmPanel->SetActive(true);
}

void ThemeList::ConfirmPurchase(bool yes) {
  const Data::Theme* theme = _pendingTheme;
  // Cleared before the purchase, so a repeated answer finds no theme and buys nothing.
  _pendingTheme = nullptr;
  ConfirmPanel->SetActive(false);
  Profile::ProfileService* p = profile();
  if (!yes || theme == nullptr || p == nullptr) return;
  // The result is read back through ownership, so the opener's callback runs only once the profile
  // lists the theme.
  p->BuyAndSetNewTheme(theme->Id);
  if (!p->CheckExistedTheme(theme->Id)) return;  // refused: the balance changed meanwhile
  refresh();
  if (_data && _data->OnPurchaseThemeSuccess) _data->OnPurchaseThemeSuccess();
}

void ThemeList::OnSelectTheme(const Data::Theme& theme) {
  Profile::ProfileService* p = profile();
  if (p == nullptr) return;
  p->SetTheme(theme.Id);
  refresh();
  // Despite its name, the callback also runs after a plain selection.
  if (_data && _data->OnPurchaseThemeSuccess) _data->OnPurchaseThemeSuccess();
}

void ThemeList::refresh() {
  Profile::ProfileService* p = profile();
  if (p == nullptr) return;
  CoinLabel->SetText(Themes::FormatCoins(p->Coin()));
  View->RefreshItems();
}

// The event's content is ignored, since refresh reads the current state from the profile.
void ThemeList::onEvent(const ZMBus::Event&) { refresh(); }

void RegisterThemeListScene() {
  engine::SceneSystem::Register(ThemeList::kSceneName, buildThemeList);
  // What automation scripts check after choosing a theme.
  engine::DumpRegistry::Register("themes", [] {
    Profile::ProfileService* p = GameManager::ProfileService();
    // Before the services are up, scripts get an empty object rather than missing values.
    if (p == nullptr) return nlohmann::json::object();
    return nlohmann::json{{"current", p->GetCurrentThemeId()},
                          {"night", p->ThemeColor() == Profile::EThemeColor::Night},
                          {"owned", p->Themes()},
                          {"coins", p->Coin()}};
  });
}

}  // namespace Scenes
