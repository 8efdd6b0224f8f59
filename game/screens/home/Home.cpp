#include "game/screens/home/Home.h"

#include "engine/core/Time.h"
#include "engine/host/DumpRegistry.h"
#include "engine/scene/Node.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/bus/MessageBus.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/monetization/config/RemoteConfigManager.h"
#include "game/screens/home/HomeCloudCache.h"
#include "game/screens/popups/DeviceCalls.h"
#include "game/screens/popups/LaterParts.h"
#include "game/screens/popups/PopupKit.h"

namespace Scenes {
namespace {

constexpr const char* kNeonThemeId = "theme_012";

Profile::EThemeColor colourMode() {
  const Profile::ProfileService* profile = GameManager::ProfileService();
  return profile != nullptr ? profile->ThemeColor() : Profile::EThemeColor::Light;
}

}  // namespace

void Home::Awake() {
  ZZ::Controller::Awake();
  engine::DumpRegistry::Register("home", [this] {
    nlohmann::json stack = nlohmann::json::array();
    for (const ZZ::Controller* controller : ZZ::SceneManager::Stack()) stack.push_back(controller->SceneName());
    return nlohmann::json{{"stack", stack},
                          {"coins", CoinText->Text()},
                          {"best_score", BestScoreText->Text()},
                          {"player_name", PlayerName->Text()},
                          {"countdown", CountdownForTournamentTxt->Text()},
                          {"need_show_toast_exit", IsNeedShowToastExit()},
                          {"logo_taps", LogoTapCount()},
                          {"debug_panel", DebugPanel->ActiveSelf()}};
  });
}

void Home::OnDestroy() {
  engine::DumpRegistry::Unregister("home");
  ZZ::Controller::OnDestroy();
}

void Home::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  // Started on its own (a developer run with --scene Home): bring the game's services up first.
  if (!GameManager::IsCreated()) engine::Routines::Global().Start(GameManager::Init());
  if (auto home = std::dynamic_pointer_cast<HomeData>(data)) {
    _data = home;
    if (home->NeedShowLeaderboard) openLeaderboard(true);
  }
  updateCoin();
  updateBestScore();
  updateView();
  DebugPanel->SetActive(false);
  _exit.Reset();
}

void Home::OnShown() {
  ZZ::Controller::OnShown();
  connectButtons();
  updateCoin();
  updateBestScore();
  if (ZMBus::MessageBus* bus = GameManager::MessageBus(); bus != nullptr && !_subscribed) {
    bus->Subscribe(ZMBus::Topic::COIN_CHANGE, this);
    bus->Subscribe(ZMBus::Topic::CHANGE_THEME, this);
    _subscribed = true;
  }
  UI::Later::TrackSceneName("Home_Screen");
  if (const Profile::ProfileService* profile = GameManager::ProfileService(); profile && profile->IsRemoveAds()) {
    UI::Later::HideBanner();
  }
  updateCountdown();
  _timer = 0.0f;
  _hasStartTimer = true;
  const Util::RemoteConfigManager* remote = Util::RemoteConfigManager::Instance();
  const bool bundleTests = remote != nullptr && remote->EnableBundleHelperTest;
  BundleHelperTestB->GetNode()->SetActive(bundleTests);
  BundleHelperTestC->GetNode()->SetActive(bundleTests);
  StarterPackBtn->GetNode()->SetActive(UI::Later::ShouldShowStarterPackBtn());
  if (_data && _data->HasShowAds) {
    _data->HasShowAds = false;
    if (UI::Later::ShouldShowSpecialOfferPopupAtCloseInter()) StartRoutine(specialOfferAfterAds());
  }
}

void Home::OnHidden() {
  disconnectButtons();
  if (ZMBus::MessageBus* bus = GameManager::MessageBus(); bus != nullptr && _subscribed) {
    bus->UnSubscribe(ZMBus::Topic::COIN_CHANGE, this);
    bus->UnSubscribe(ZMBus::Topic::CHANGE_THEME, this);
  }
  _subscribed = false;
  _hasStartTimer = false;
  _waitingForOpenShop = false;  // its wait ends with the screen's routines
  ZZ::Controller::OnHidden();
}

void Home::OnFocus(bool isFocus) {
  ZZ::Controller::OnFocus(isFocus);
  if (isFocus) updateNameAndAvatar();
}

bool Home::IsNeedShowToastExit() const { return _exit.NeedsToast(engine::Time::UnscaledNow()); }

void Home::OnKeyBack() {
  if (_exit.Press(engine::Time::UnscaledNow()) == HomeRules::BackKeyAction::Quit) {
    // The host's quit delivers the quit call to every component, so the profile, the saved game
    // and the stored settings are written before the run ends.
    engine::Application::Quit();
    return;
  }
  UI::Device::ShowToast(kExitToast);
}

void Home::OnEvent(const ZMBus::Event& event) {
  if (event.Topic == ZMBus::Topic::CHANGE_THEME) updateView();
  if (event.Topic == ZMBus::Topic::COIN_CHANGE) updateCoin();
}

void Home::FixedUpdate() {
  if (!_hasStartTimer) return;
  _timer += engine::Time::kFixedDeltaTime;
  if (_timer > 1.0f) {
    _timer = 0.0f;
    updateCountdown();
  }
}

void Home::updateCoin() {
  const Profile::ProfileService* profile = GameManager::ProfileService();
  CoinText->SetText(std::to_string(profile != nullptr ? profile->Coin() : 0));
}

void Home::updateBestScore() { BestScoreText->SetText(std::to_string(HomeCloudCache::BestScore())); }

void Home::updateView() {
  const Profile::ProfileService* profile = GameManager::ProfileService();
  const std::string themeId = profile != nullptr ? profile->GetCurrentThemeId() : std::string();
  const HomeLook look = HomeLook::ForTheme(themeId);
  const Profile::EThemeColor mode = colourMode();
  UI::Kit::SetButtonColor(*PlayBtn, look.HomePlay);
  UI::Kit::SetButtonColor(*ShopBtn, look.HomeShop);
  UI::Kit::SetButtonColor(*LeaderboardBtn, look.HomeLeaderBoard);
  UI::Kit::SetButtonColor(*FeedbackBtn, look.HomeFeedback);
  updateBackground(look, mode);
  const engine::Color text = look.TextColor(mode);
  SettingIcon->SetColor(text);
  BestScoreText->SetColor(text);
  BestScoreIcon->SetColor(text);
  CoinText->SetColor(text);
  Logo->SetColor(themeId == kNeonThemeId ? engine::Color::White() : text);
  PlayerName->SetColor(text);
  LogoText->SetColor(Logo->GetColor());
  for (engine::UiImage* chip : Chips) chip->SetColor(text.WithAlpha(mode == Profile::EThemeColor::Night ? 0.1f : 0.07f));
  for (engine::Label* caption : Captions) caption->SetColor(text.WithAlpha(0.85f));
  updateNameAndAvatar();
  if (!UI::Later::IsCloudLoggedIn()) UI::Later::CloudLogin([this] { updateNameAndAvatar(); });
  if (const Util::RemoteConfigManager* remote = Util::RemoteConfigManager::Instance()) {
    const int type = remote->StarterPackType;
    if (type >= 0 && type < static_cast<int>(_spriteForStarterPacks.size())) {
      if (!_spriteForStarterPacks[type].empty()) UI::Kit::ButtonFace(*StarterPackBtn)->SetSprite(_spriteForStarterPacks[type]);
    }
    // The Christmas tournament's button picture comes from the catalogue's tournament themes,
    // which are not part of the build yet; the button keeps its own picture.
  }
}

void Home::updateBackground(const HomeLook& look, Profile::EThemeColor mode) {
  BgColor->SetSprite("");
  BgColor->SetColor(look.Background(mode));
  engine::UiImage* shown = nullptr;
  switch (look.BackgroundType) {
    case ThemeBackgroundType::Color:
      break;
    case ThemeBackgroundType::Sprite:
      shown = Bg;
      break;
    case ThemeBackgroundType::Mixed:
      shown = BgOverlay;
      break;
    case ThemeBackgroundType::FullSprite:
      shown = BgFull;
      break;
  }
  for (engine::UiImage* image : {Bg, BgOverlay, BgFull}) image->GetNode()->SetActive(image == shown);
  if (shown != nullptr) {
    shown->SetColor(engine::Color::White());
    shown->SetSprite(look.SpriteBackground);
  }
  // Button faces: the theme's sprites, or our own rounded faces (and the play icon) without them.
  auto face = [this](engine::Button* button, const std::string& sprite) {
    UI::Kit::ButtonFace(*button)->SetSprite(sprite.empty() ? DefaultButton : sprite);
  };
  UI::Kit::ButtonFace(*PlayBtn)->SetSprite(look.SpriteHomePlay.empty() ? DefaultPlayButton : look.SpriteHomePlay);
  PlayIcon->GetNode()->SetActive(look.SpriteHomePlay.empty());
  face(FeedbackBtn, look.SpriteHomeFeedback);
  face(ShopBtn, look.SpriteHomeShop);
  face(LeaderboardBtn, look.SpriteHomeLeaderBoard);
  face(TournamentBtn, look.SpriteHomeTournament);
  for (engine::UiImage* icon : ButtonIcons) {
    icon->GetNode()->SetAnchoredPosition({icon->GetNode()->Rect().anchoredPosition.x, look.HomeButtonIconY});
  }
  Logo->SetSprite(DefaultHomeLogo);
  // Pressed sprites only when the theme swaps them.
  auto pressed = [&look](engine::Button* button, const std::string& sprite) {
    const bool swap = look.IsEnableSwapSprite && !sprite.empty();
    button->Sprites().pressedSprite = swap ? sprite : "";
    button->SetTransition(swap ? engine::Transition::SpriteSwap : engine::Transition::ColorTint);
  };
  pressed(PlayBtn, look.SpriteHomePlayTouched);
  pressed(ShopBtn, look.SpriteHomeShopTouched);
  pressed(LeaderboardBtn, look.SpriteHomeLeaderBoardTouched);
  pressed(FeedbackBtn, look.SpriteHomeFeedbackTouched);
  pressed(TournamentBtn, "");
}

void Home::updateNameAndAvatar() {
  PlayerName->SetText(HomeCloudCache::Name());
  PlayerAvatar->SetSprite(HomeCloudCache::AvatarSprite(HomeCloudCache::AvatarId()));
}

void Home::updateCountdown() {
  const HomeRules::TournamentPhase phase = TournamentRules.phase();
  const int64_t left = phase == HomeRules::TournamentPhase::Running ? TournamentRules.secondsToEnd() : 0;
  CountdownForTournamentTxt->SetText(HomeRules::CountdownText(phase, left));
  TournamentBtn->SetInteractable(phase != HomeRules::TournamentPhase::ComingSoon);
}

}  // namespace Scenes
