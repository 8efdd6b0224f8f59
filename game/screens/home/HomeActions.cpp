// What the home screen's buttons do.
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/storage/XPlayerPrefs.h"
#include "game/monetization/config/RemoteConfigManager.h"
#include "game/screens/home/Home.h"

#include "engine/scene/Scene.h"
#include "game/gameplay/themes/ThemeListScene.h"
#include "game/screens/home/HomeCloudCache.h"
#include "game/screens/popups/DeviceCalls.h"
#include "game/screens/popups/LaterParts.h"

namespace Scenes {
namespace {

using UI::Later::TapButton;

// Whether the player is owed adverts (no profile: none).
bool shouldShowAds() {
  // Asked afresh at each call, since a purchase can change the answer while the shop is open.
  const Profile::ProfileService* profile = GameManager::ProfileService();
  return profile != nullptr && profile->ShouldShowAds();
}

}  // namespace

// Called from OnShown and paired with disconnectButtons in OnHidden. A button connected here must
// also be in the list there, or its listeners pile up with each show.
void Home::connectButtons() {
  PlayBtn->onClick.AddListener([this] { OnPlay(); });
  ShopBtn->onClick.AddListener([this] { OnShop(); });
  LeaderboardBtn->onClick.AddListener([this] { OnLeaderboard(); });
  FeedbackBtn->onClick.AddListener([this] { OnFeedback(); });
  SettingBtn->onClick.AddListener([this] { OnSetting(); });
  LogoBtn->onClick.AddListener([this] { OnLogo(); });
  NameChangeBtn->onClick.AddListener([this] { OnProfile(); });
  AvatarChangeBtn->onClick.AddListener([this] { OnProfile(); });
  TournamentBtn->onClick.AddListener([this] { OnTournament(); });
  StarterPackBtn->onClick.AddListener([this] { OnStarterPack(); });
  BundleHelperTestB->onClick.AddListener([this] { OnBundleHelperTest("game_mosaro_helperbundle_1b"); });
  BundleHelperTestC->onClick.AddListener([this] { OnBundleHelperTest("game_mosaro_helperbundle_1c"); });
  CloseDebugPanelBtn->onClick.AddListener([this] { OnCloseDebugPanel(); });
  SandBoxBtn->onClick.AddListener([this] { OnSandBox(); });
  ProductionBtn->onClick.AddListener([this] { OnProduction(); });
}

void Home::disconnectButtons() {
  for (engine::Button* button :
       {PlayBtn, ShopBtn, LeaderboardBtn, FeedbackBtn, SettingBtn, LogoBtn, NameChangeBtn, AvatarChangeBtn,
        TournamentBtn, StarterPackBtn, BundleHelperTestB, BundleHelperTestC, CloseDebugPanelBtn, SandBoxBtn,
        ProductionBtn}) {
    button->onClick.RemoveAllListeners();
  }
}

// Leaves the stored tournament flag untouched, so despite the name it starts tournament games too:
// OnPlay stores false and OnTournament true before calling it.
void Home::startClassicGame() { ZZ::SceneManager::Scene("Gameplay", true, nullptr); }

void Home::OnPlay() {
  TapButton(kTrackingScreen, "", "Play");
  // The mode is stored and saved before the scene change, so the next game does not inherit a
  // tournament flag from an earlier one.
  XPlayerPrefs::SetBool(kTournamentModeKey, false);
  engine::PlayerPrefs::Save();
  startClassicGame();
}

void Home::OnShop() {
  TapButton(kTrackingScreen, "", "Shop");
  openShop(0);
}

void Home::OnLeaderboard() {
  TapButton(kTrackingScreen, "", "Leaderboards");
  // Opens on the tournament side when the last stored mode was a tournament game, otherwise on the
  // normal side.
  openLeaderboard(XPlayerPrefs::GetBool(kTournamentModeKey, false));
}

void Home::OnFeedback() {
  TapButton(kTrackingScreen, "", "Feedback");
  // The delayed call is bound to this screen's node. The interstitial on resume is disabled before
  // the support pages are asked for, so the order of the two calls matters.
  engine::Tweens::DelayedCall(GetNode(), 0.2f, [] {
    UI::Later::DisableInterstitialWhenResume();
    UI::Later::ShowFAQs();
  });
}

void Home::OnSetting() {
  TapButton(kTrackingScreen, "", "Settings");
  ZZ::SceneManager::View("Setting", false, true, nullptr);
}

void Home::OnTournament() {
  TapButton(kTrackingScreen, "", "Tournament");
  const int completed = engine::PlayerPrefs::GetInt("completed_game_count", 0);
  const bool playedTournament = UI::Later::HasPlayTournamentMode();
  auto popup = std::make_shared<UI::Later::TournamentPopupData>();
  popup->IsShowCountdown = false;
  // The ended phase is tested first, so it wins even for a player who has unlocked the tournament.
  // After that, one completed game or an earlier tournament game starts play at once; with a count
  // of 0 and no tournament game, the unlock popup appears instead.
  if (TournamentRules.phase() == HomeRules::TournamentPhase::Ended) {
    popup->ActionButtonName = "TAKE ME THERE";
    popup->Message = "The Tournament has now ended!\nHead over to the Leaderboards\nto see how you did\nand redeem your rewards";
    popup->Subtitle = "ENDED";
    popup->OnOk = [this] {
      // The popup is closed first and the next screen opens 0.1 s later, so the two scene changes
      // do not fall into the same moment.
      ZZ::SceneManager::Close(false, false);
      engine::Tweens::DelayedCall(GetNode(), 0.1f, [this] { openLeaderboard(true); });
    };
    UI::Later::OpenViewIfBuilt("TournamentPopup", false, popup);
    return;
  }
  if (completed > 0 || playedTournament) {
    XPlayerPrefs::SetBool(kTournamentModeKey, true);
    engine::PlayerPrefs::Save();
    startClassicGame();
    return;
  }
  popup->ActionButtonName = "Play";
  popup->Message = "Play a game in Normal Mode\nto Unlock the Tournament";
  popup->Subtitle = "Mode";
  popup->OnOk = [this] {
    ZZ::SceneManager::Close(false, false);
    engine::Tweens::DelayedCall(GetNode(), 0.1f, [this] { startClassicGame(); });
  };
  UI::Later::OpenViewIfBuilt("TournamentPopup", false, popup);
}

void Home::OnStarterPack() {
  TapButton(kTrackingScreen, "", "StarterPack");
  auto data = std::make_shared<ZZ::Data>(nullptr, [this](ZZ::Controller*) {
    // The pack's screen may change whether the button is still due, so its visibility is worked
    // out again in this callback.
    StarterPackBtn->GetNode()->SetActive(UI::Later::ShouldShowStarterPackBtn());
  });
  UI::Later::OpenViewIfBuilt(UI::Later::ShouldShowHLWPack() ? "StarterPackHlw" : "StarterPackXmas", false, data);
}

void Home::OnProfile() {
  auto data = std::make_shared<UI::Later::ProfileScreenData>();
  data->PlayFabId = HomeCloudCache::PlayFabId();
  data->AvatarId = HomeCloudCache::AvatarId();
  data->Name = HomeCloudCache::Name();
  UI::Later::OpenViewIfBuilt("ProfileScreen", true, data);
}

void Home::OnBundleHelperTest(const std::string& packageId) {
  auto data = std::make_shared<UI::Later::BundleHelperData>();
  data->PackageId = packageId;
  UI::Later::OpenViewIfBuilt("BundleHelper", false, data);
}

void Home::openLeaderboard(bool isOpenTnm) {
  auto data = std::make_shared<UI::Later::LeaderboardData>();
  data->IsOpenTnm = isOpenTnm;
  UI::Later::OpenViewIfBuilt("Leaderboard", true, data);
}

void Home::openShop(int tabIndex) {
  // freeCoinsOffer holds this flag for its 0.9 s wait, so a tap on the shop in that time does
  // nothing and the shop cannot open under the coming popup.
  if (_waitingForOpenShop) return;
  auto data = std::make_shared<UI::Later::ShopData>();
  data->ParentScene = kSceneName;
  data->TabIndex = tabIndex;
  data->OnPurchaseThemeSuccess = [this] { startClassicGame(); };
  data->OnShown = [](ZZ::Controller*) {
    if (shouldShowAds()) UI::Later::HideBanner();
  };
  // Undoes the hiding done in OnShown, but tests the adverts again: a player who stopped being
  // owed them inside the shop does not get the banner back. The free coins offer is for players
  // who have not paid, and its routine starts only while this screen is active.
  data->OnHidden = [this](ZZ::Controller*) {
    if (shouldShowAds()) UI::Later::ShowBanner();
    const Profile::ProfileService* profile = GameManager::ProfileService();
    if (profile != nullptr && !profile->IsPayingUser() && IsActiveAndEnabled()) StartRoutine(freeCoinsOffer());
  };
  if (engine::SceneSystem::IsRegistered("Shop")) {
    UI::Later::OpenViewIfBuilt("Shop", true, data);
    return;
  }
  // Until the shop exists, its first tab (the theme list) stands in for it.
  auto themes = std::make_shared<Scenes::ThemeListData>(data->OnShown, data->OnHidden);
  // The theme list gets the same callbacks as the shop would, so the banner handling, the free
  // coins offer and the start of a game after a theme purchase work the same either way.
  themes->OnPurchaseThemeSuccess = data->OnPurchaseThemeSuccess;
  ZZ::SceneManager::View(Scenes::ThemeList::kSceneName, true, true, themes);
}

engine::Routine Home::freeCoinsOffer() {
  // Set before the first wait so that openShop is blocked at once. If the screen is hidden midway
  // the last line is not reached, and OnHidden clears the flag instead.
  _waitingForOpenShop = true;
  const Util::RemoteConfigManager* remote = Util::RemoteConfigManager::Instance();
  const std::string adUnit = remote != nullptr ? remote->RewardedAdId : std::string();
  if (!UI::Later::IsRewardedAdReady(adUnit)) UI::Later::RequestRewardedAd(adUnit);
  // Gives a request made just now a short time to load. If the advert is still not ready
  // afterwards, the offer is dropped without a message.
  co_await engine::WaitForSeconds{0.9f};
  if (UI::Later::IsRewardedAdReady(adUnit)) UI::Later::OpenViewIfBuilt("WatchAds", false, std::make_shared<ZZ::Data>());
  _waitingForOpenShop = false;
}

engine::Routine Home::specialOfferAfterAds() {
  // Polls at most 1800 times at 0.05 s, about 90 s. If a fullscreen advert is still playing then,
  // the test below skips the offer instead of opening it over the advert.
  for (int i = 0; i < 1800 && UI::Later::IsPlayingFullscreenAds(); ++i) co_await engine::WaitForSeconds{0.05f};
  if (!UI::Later::IsPlayingFullscreenAds()) openSpecialOffer();
}

void Home::openSpecialOffer() {
  // The offer is marked as shown before its view is requested.
  UI::Later::SetHasShowSpecialPopup();
  UI::Later::OpenViewIfBuilt("SpecialOffer", false, std::make_shared<ZZ::Data>());
}

void Home::OnLogo() {
  // Tap reports true only when the counter accepts the series of taps, so single taps on the logo
  // have no visible effect.
  if (_logoTaps.Tap(engine::Time::UnscaledNow())) showDebugPanel();
}

void Home::showDebugPanel() {
  // The text is built at each opening, so it reflects a switch made earlier through
  // switchAttribution.
  DebugMessage->SetText(std::string("Current Adjust ENV: ") +
                        (UI::Later::IsAttributionSandbox() ? "SandBox" : "Production"));
  DebugPanel->SetActive(true);
  UI::Later::ShowMediationDebugger();
}

void Home::OnCloseDebugPanel() { DebugPanel->SetActive(false); }

void Home::switchAttribution(bool sandbox) {
  // The choice is stored before the message appears; the message asks for a restart because the
  // switch takes effect only then.
  UI::Later::SetAttributionSandbox(sandbox);
  if (sandbox) {
    UI::Device::ShowMessage("ADJUST SANDBOX", "Switched AdJust to SandBox.\nPlease restart to apply", "OK");
  } else {
    UI::Device::ShowMessage("ADJUST PRODUCTION", "Switched AdJust to Production.\nPlease restart to apply", "OK");
  }
  DebugPanel->SetActive(false);
}

void Home::OnSandBox() { switchAttribution(true); }

void Home::OnProduction() { switchAttribution(false); }

}  // namespace Scenes
