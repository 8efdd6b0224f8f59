/*
 * Drives the home screen through its life cycle: OnActive takes the opener's data and draws,
 * OnShown connects the buttons, subscribes to the message bus and starts the countdown, and
 * OnHidden undoes those three. Drawing goes through updateView, which gets a set of colours and
 * sprites from currentLook and paints the widgets with it, leaving backgrounds and button faces to
 * updateBackground. Theme events lead back to updateView and coin events to updateCoin. While the
 * catalogue is not loaded a neutral look is drawn, and redrawWhenCatalogueLoads repaints once it
 * is.
 */
#include "game/screens/home/Home.h"

#include "engine/core/Time.h"
#include "engine/host/DumpRegistry.h"
#include "engine/scene/Node.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/bus/MessageBus.h"
#include "game/app/catalog/DataService.h"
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

Profile::EThemeColor colourMode() {
  const Profile::ProfileService* profile = GameManager::ProfileService();
  return profile != nullptr ? profile->ThemeColor() : Profile::EThemeColor::Light;
}

// True also guarantees that the catalogue pointer is not null, which currentLook relies on.
bool catalogueLoaded() {
  const Data::DataService* catalogue = GameManager::DataService();
  return catalogue != nullptr && catalogue->IsLoaded();
}

}  // namespace

void Home::Awake() {
  ZZ::Controller::Awake();
  // The callback captures this screen and reads its widgets, so OnDestroy must unregister it
  // before the screen goes away.
  engine::DumpRegistry::Register("home", [this] {
    nlohmann::json stack = nlohmann::json::array();
    for (const ZZ::Controller* controller : ZZ::SceneManager::Stack()) stack.push_back(controller->SceneName());
    char colour[9];
    BgColor->GetColor().ToHex(colour);
    return nlohmann::json{{"stack", stack},
                          {"coins", CoinText->Text()},
                          {"best_score", BestScoreText->Text()},
                          {"player_name", PlayerName->Text()},
                          {"countdown", CountdownForTournamentTxt->Text()},
                          {"need_show_toast_exit", IsNeedShowToastExit()},
                          {"logo_taps", LogoTapCount()},
                          {"debug_panel", DebugPanel->ActiveSelf()},
                          {"theme", _shownThemeId},
                          {"night", _shownNight},
                          {"background", nlohmann::json{{"color", colour}, {"picture", shownBackground()}}}};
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
  // Data of another type, or none, leaves the earlier _data in place; OnShown clears its advert
  // flag after use, so the old data does not bring the offer back.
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
  // _subscribed keeps a repeated show from subscribing twice. Without a bus it stays false, so the
  // next show tries again.
  if (ZMBus::MessageBus* bus = GameManager::MessageBus(); bus != nullptr && !_subscribed) {
    bus->Subscribe(ZMBus::Topic::COIN_CHANGE, this);
    bus->Subscribe(ZMBus::Topic::CHANGE_THEME, this);
    bus->Subscribe(ZMBus::Topic::CHANGE_THEME_COLOR, this);
    _subscribed = true;
  }
  // The view drawn in OnActive had no catalogue behind it, so a routine waits for the load and
  // redraws.
  if (!_viewFromCatalogue) StartRoutine(redrawWhenCatalogueLoads());
  UI::Later::TrackSceneName("Home_Screen");
  if (const Profile::ProfileService* profile = GameManager::ProfileService(); profile && profile->IsRemoveAds()) {
    UI::Later::HideBanner();
  }
  updateCountdown();
  // The countdown was refreshed just above, so the timer starts from zero and the next refresh
  // comes about a second later.
  _timer = 0.0f;
  _hasStartTimer = true;
  const Util::RemoteConfigManager* remote = Util::RemoteConfigManager::Instance();
  // Without remote settings both bundle test buttons stay hidden.
  const bool bundleTests = remote != nullptr && remote->EnableBundleHelperTest;
  BundleHelperTestB->GetNode()->SetActive(bundleTests);
  BundleHelperTestC->GetNode()->SetActive(bundleTests);
  StarterPackBtn->GetNode()->SetActive(UI::Later::ShouldShowStarterPackBtn());
  if (_data && _data->HasShowAds) {
    // Cleared before the offer is considered, so showing the screen again with the same data does
    // not offer it a second time.
    _data->HasShowAds = false;
    if (UI::Later::ShouldShowSpecialOfferPopupAtCloseInter()) StartRoutine(specialOfferAfterAds());
  }
}

void Home::OnHidden() {
  // OnShown adds listeners at each show, so they are removed here; otherwise one tap would run its
  // action once for every time the screen had been shown.
  disconnectButtons();
  if (ZMBus::MessageBus* bus = GameManager::MessageBus(); bus != nullptr && _subscribed) {
    bus->UnSubscribe(ZMBus::Topic::COIN_CHANGE, this);
    bus->UnSubscribe(ZMBus::Topic::CHANGE_THEME, this);
    bus->UnSubscribe(ZMBus::Topic::CHANGE_THEME_COLOR, this);
  }
  _subscribed = false;
  _hasStartTimer = false;
  _waitingForOpenShop = false;  // its wait ends with the screen's routines
  ZZ::Controller::OnHidden();
}

void Home::OnFocus(bool isFocus) {
  ZZ::Controller::OnFocus(isFocus);
  // The name and avatar are read again when focus returns, so a change made while another screen
  // was in front shows up here.
  if (isFocus) updateNameAndAvatar();
}

bool Home::IsNeedShowToastExit() const { return _exit.NeedsToast(engine::Time::UnscaledNow()); }

void Home::OnKeyBack() {
  // The first press only shows the toast; a second one inside the confirmation wait quits.
  // Unscaled time keeps that wait independent of any game time scale.
  if (_exit.Press(engine::Time::UnscaledNow()) == HomeRules::BackKeyAction::Quit) {
    // The host's quit delivers the quit call to every component, so the profile, the saved game
    // and the stored settings are written before the run ends.
    engine::Application::Quit();
    return;
  }
  UI::Device::ShowToast(kExitToast);
}

void Home::OnEvent(const ZMBus::Event& event) {
  if (event.Topic == ZMBus::Topic::CHANGE_THEME || event.Topic == ZMBus::Topic::CHANGE_THEME_COLOR) updateView();
  if (event.Topic == ZMBus::Topic::COIN_CHANGE) updateCoin();
}

void Home::FixedUpdate() {
  if (!_hasStartTimer) return;
  _timer += engine::Time::kFixedDeltaTime;
  // The timer restarts from zero instead of keeping the excess, so the refresh period is slightly
  // over one second. That does no harm to the shown time, because updateCountdown reads the
  // remaining seconds from the tournament clock and does not count down itself.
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

engine::Routine Home::redrawWhenCatalogueLoads() {
  co_await engine::WaitUntil{[] { return catalogueLoaded(); }};
  updateCoin();
  updateView();
}

HomeLook Home::currentLook() const {
  Profile::ProfileService* profile = GameManager::ProfileService();
  const std::string themeId = profile != nullptr ? profile->GetCurrentThemeId() : std::string();
  const Profile::EThemeColor mode = colourMode();
  Data::DataService* catalogue = GameManager::DataService();
  // The load test comes first because it also rules out a null catalogue; the lookup is skipped
  // when no theme id is known.
  const Data::Theme* theme = catalogueLoaded() && !themeId.empty() ? catalogue->GetThemeById(themeId) : nullptr;
  // An id the catalogue does not know falls back to the neutral look, which still receives the id
  // and the colour mode.
  return theme != nullptr ? HomeLook::FromTheme(*theme, mode) : HomeLook::Neutral(themeId, mode);
}

void Home::updateView() {
  const HomeLook look = currentLook();
  _shownThemeId = look.ThemeId;
  // Records that the catalogue was loaded, not that the theme was found in it: with an unknown
  // theme the look is neutral, yet OnShown starts no waiting routine, since another draw would
  // give the same result.
  _viewFromCatalogue = catalogueLoaded();
  _shownNight = look.IsNight;
  UI::Kit::SetButtonColor(*PlayBtn, look.HomePlay);
  UI::Kit::SetButtonColor(*ShopBtn, look.HomeShop);
  UI::Kit::SetButtonColor(*LeaderboardBtn, look.HomeLeaderBoard);
  UI::Kit::SetButtonColor(*FeedbackBtn, look.HomeFeedback);
  updateBackground(look);
  const engine::Color text = look.Text;
  SettingIcon->SetColor(text);
  BestScoreText->SetColor(text);
  BestScoreIcon->SetColor(text);
  CoinText->SetColor(text);
  Logo->SetColor(look.Logo);
  PlayerName->SetColor(text);
  LogoText->SetColor(look.Logo);
  // The chips are a faint wash of the text colour: dark on light themes, light on night themes.
  for (engine::UiImage* chip : Chips) chip->SetColor(text.WithAlpha(look.IsNight ? 0.12f : 0.08f));
  for (engine::Label* caption : Captions) caption->SetColor(text);
  updateNameAndAvatar();
  // updateView also runs on theme changes, so a player who is not logged in gets another login
  // attempt then. The callback redraws the name and avatar alone, which avoids a full redraw that
  // would come back to this line.
  if (!UI::Later::IsCloudLoggedIn()) UI::Later::CloudLogin([this] { updateNameAndAvatar(); });
  if (const Util::RemoteConfigManager* remote = Util::RemoteConfigManager::Instance()) {
    const int type = remote->StarterPackType;
    // The type comes from remote settings and is used as an index, so a negative or too large
    // value leaves the button's picture as it is. With two sprites, types 0 and 1 are accepted and
    // 2 is ignored.
    if (type >= 0 && type < static_cast<int>(_spriteForStarterPacks.size())) {
      if (!_spriteForStarterPacks[type].empty()) UI::Kit::ButtonFace(*StarterPackBtn)->SetSprite(_spriteForStarterPacks[type]);
    }
    updateTournamentImage(*remote);
  }
}

void Home::updateTournamentImage(const Util::RemoteConfigManager& remote) {
  Data::DataService* catalogue = GameManager::DataService();
  const bool xmas = remote.TournamentConfig != nullptr && remote.TournamentConfig->ThemeId == "xmas";
  // The Christmas picture is taken from the second tournament theme, so at least two entries are
  // needed; with fewer, or with no currency picture, the default icon is used.
  if (xmas && catalogue != nullptr && catalogue->TnmThemes().size() > 1 && !catalogue->TnmThemes()[1].Currency.empty()) {
    _imgTnm->SetSprite(catalogue->TnmThemes()[1].Currency);
  } else {
    _imgTnm->SetSprite(DefaultTournamentIcon);
  }
}

void Home::updateBackground(const HomeLook& look) {
  BgColor->SetSprite("");
  BgColor->SetColor(look.Background);
  // Stays null for a plain colour, so the loop below hides all three picture layers and only
  // BgColor remains. For the other types exactly one layer is left active, which shownBackground
  // depends on.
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
    // White keeps the picture in its own colours, since the image colour acts as a tint.
    shown->SetColor(engine::Color::White());
    shown->SetSprite(look.SpriteBackground);
  }
  // Button faces: the theme's sprites (which draw their own edge and shine), or our own rounded
  // faces with a darker edge and a gloss (and the play icon) without them.
  auto face = [](engine::Button* button, const std::string& sprite, const std::string& fallback) {
    UI::Kit::ButtonFace(*button)->SetSprite(sprite.empty() ? fallback : sprite);
    UI::Kit::SetButtonChrome(*button, sprite.empty());
  };
  face(PlayBtn, look.SpriteHomePlay, DefaultPlayButton);
  PlayIcon->GetNode()->SetActive(look.SpriteHomePlay.empty());
  // With the play icon visible the caption moves 40 units to the right to make room for it; a
  // theme sprite hides the icon and the caption returns to the centre.
  PlayCaption->GetNode()->SetAnchoredPosition({look.SpriteHomePlay.empty() ? 40.0f : 0.0f, 4.0f});
  // Captions and icons stay legible on whatever colour the theme gives the buttons.
  PlayCaption->SetColor(UI::Kit::ReadableOn(look.HomePlay));
  PlayIcon->SetColor(UI::Kit::ReadableOn(look.HomePlay));
  const engine::Color small[] = {look.HomeShop, look.HomeLeaderBoard, look.HomeFeedback};
  for (size_t i = 0; i < ButtonIcons.size() && i < std::size(small); ++i) ButtonIcons[i]->SetColor(UI::Kit::ReadableOn(small[i]));
  face(FeedbackBtn, look.SpriteHomeFeedback, DefaultButton);
  face(ShopBtn, look.SpriteHomeShop, DefaultButton);
  face(LeaderboardBtn, look.SpriteHomeLeaderBoard, DefaultButton);
  // The tournament keeps its own wide face: the themes' tournament picture is a round badge with
  // its own trophy, which a wide button would stretch out of shape.
  for (engine::UiImage* icon : ButtonIcons) {
    // Only the height follows the look; each icon keeps the horizontal position it already has.
    icon->GetNode()->SetAnchoredPosition({icon->GetNode()->Rect().anchoredPosition.x, look.HomeButtonIconY});
  }
  Logo->SetSprite(DefaultHomeLogo);
  // Pressed sprites only when the theme swaps them.
  auto pressed = [&look](engine::Button* button, const std::string& sprite) {
    // Both the theme's switch and a sprite are needed. If either is missing, the button goes back
    // to the colour tint and its old pressed sprite is cleared, so nothing lingers from the
    // previous theme.
    const bool swap = look.IsEnableSwapSprite && !sprite.empty();
    button->Sprites().pressedSprite = swap ? sprite : "";
    button->SetTransition(swap ? engine::Transition::SpriteSwap : engine::Transition::ColorTint);
  };
  pressed(PlayBtn, look.SpriteHomePlayTouched);
  pressed(ShopBtn, look.SpriteHomeShopTouched);
  pressed(LeaderboardBtn, look.SpriteHomeLeaderBoardTouched);
  pressed(FeedbackBtn, look.SpriteHomeFeedbackTouched);
  // No sprite is passed, so this button uses the colour tint under every theme.
  pressed(TournamentBtn, "");
}

std::string Home::shownBackground() const {
  for (const engine::UiImage* image : {Bg, BgOverlay, BgFull}) {
    if (image->GetNode()->ActiveSelf()) return image->Sprite();
  }
  return "";
}

void Home::updateNameAndAvatar() {
  PlayerName->SetText(HomeCloudCache::Name());
  PlayerAvatar->SetSprite(HomeCloudCache::AvatarSprite(HomeCloudCache::AvatarId()));
}

void Home::updateCountdown() {
  const HomeRules::TournamentPhase phase = TournamentRules.phase();
  // Seconds are asked for only while the tournament runs; in the other phases the text is built
  // from the phase with zero seconds.
  const int64_t left = phase == HomeRules::TournamentPhase::Running ? TournamentRules.secondsToEnd() : 0;
  CountdownForTournamentTxt->SetText(HomeRules::CountdownText(phase, left));
  // The button stays usable after the end, because OnTournament then offers the way to the
  // leaderboard.
  TournamentBtn->SetInteractable(phase != HomeRules::TournamentPhase::ComingSoon);
}

}  // namespace Scenes
