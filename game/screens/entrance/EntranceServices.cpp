/*
 * Forwards the start-up's steps to the game's registry, host, remote settings and scene stack, and
 * keeps no state of its own. StartupSequence first awaits RunGameManagerInit and then calls
 * CreateHost. The calls through SelkanApp::Instance() and RemoteConfigManager::Instance() use the
 * pointer unchecked, so they must come after CreateHost.
 */
#include "game/screens/entrance/EntranceServices.h"

#include "engine/core/Log.h"
#include "game/app/catalog/DataService.h"

#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Application.h"
#include "game/app/audio/AudioPlayer.h"
#include "game/app/host/GameManager.h"
#include "game/app/host/SelkanApp.h"
#include "game/app/managers/AdManager.h"
#include "game/app/managers/AnalyticsManager.h"
#include "game/app/managers/TrackingService.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/gameplay/session/GameplayData.h"
#include "game/monetization/config/RemoteConfigManager.h"
#include "game/monetization/config/RemoteConfigsManager.h"

namespace Scenes {

using Selkan::GameOps::SelkanApp;

engine::Routine EntranceServices::RunGameManagerInit() { return GameManager::Init(); }

std::chrono::system_clock::time_point EntranceServices::TimeFirstLaunchGame() {
  return GameManager::TrackingService()->TimeFirstLaunchGame();
}

bool EntranceServices::HasPlayTutorial() { return GameManager::ProfileService()->HasPlayTutorial(); }
bool EntranceServices::DidSignInSuccess() { return GameManager::ProfileService()->DidSignInSuccess(); }
bool EntranceServices::ShouldShowAds() { return GameManager::ProfileService()->ShouldShowAds(); }

// Both a missing catalogue and an unknown product give nullopt, so recoverUnclaimedPurchase can
// log the failure and credit nothing instead of meeting an exception.
std::optional<PackageCredit> EntranceServices::GetPackageData(const std::string& productId) {
  Data::DataService* catalogue = GameManager::DataService();
  if (catalogue == nullptr) return std::nullopt;
  try {
    const Data::PackageItemData& package = catalogue->GetPackageData(productId);
    // Copies the two numbers out, so the result does not depend on the catalogue entry's lifetime.
    return PackageCredit{package.CoinValue, package.Rotates};
  } catch (const std::out_of_range& error) {
    engine::Log::Warning("{}", error.what());
    return std::nullopt;
  }
}
void EntranceServices::AddCoin(int coins) { GameManager::ProfileService()->AddCoin(coins); }
void EntranceServices::AddRotateCount(int rotates) { GameManager::ProfileService()->AddRotateCount(rotates); }

void EntranceServices::CreateHost() {
  engine::Node* node = engine::SceneSystem::Persistent().CreateRoot("SelkanApp");
  // The host has to outlive the Entrance scene, which is replaced by the first real screen.
  node->DontDestroyOnLoad();
  SelkanApp* app = node->AddComponent<SelkanApp>();
  // The new object's pointer is not kept; the next line fetches it through Instance(), so this
  // relies on the constructor registering the object there.
  if (Util::RemoteConfigManager::Instance() == nullptr) new Util::RemoteConfigManager();  // lives for the run
  Util::RemoteConfigManager* settings = Util::RemoteConfigManager::Instance();
  // Hands over a way to subscribe rather than the host itself: each handler passed to it is added
  // to OnRemoteConfigsUpdated. The lambda holds a plain pointer, so it must not be called after
  // the host is gone.
  settings->Init([app](std::function<void()> handler) { app->OnRemoteConfigsUpdated.Subscribe(std::move(handler)); });
  app->FullscreenAdDelegate = settings;
}

bool EntranceServices::IsFirebaseReady() { return SelkanApp::Instance()->IsFirebaseReady(); }
bool EntranceServices::IsInitManual() { return SelkanApp::Instance()->AdManager()->IsInitManual(); }
void EntranceServices::ForceStartReportUserProperties() {
  SelkanApp::Instance()->AnalyticsManager()->ForceStartReportUserProperties();
}
// Also true after a failed first fetch, so it tells that waiting is over, not that new values
// arrived.
bool EntranceServices::IsFirstFetchCompleted() {
  return SelkanApp::Instance()->RemoteConfigsManager()->IsFirstFetchCompleted();
}
// Can be called repeatedly: the manager returns without effect when no result is pending or the
// platform is not ready.
void EntranceServices::CheckApplyLastFetchedConfigs() {
  SelkanApp::Instance()->RemoteConfigsManager()->CheckApplyLastFetchedConfigs();
}
void EntranceServices::InitMAXSDK() { SelkanApp::Instance()->AdManager()->InitMAXSDK(); }
bool EntranceServices::IsMobileAdsInitialized() { return SelkanApp::Instance()->AdManager()->IsMobileAdsInitialized(); }
void EntranceServices::UpdateValuesFromRemoteConfig(bool isForceUpdate) {
  Util::RemoteConfigManager::Instance()->UpdateValuesFromRemoteConfig(isForceUpdate);
}

// loadAds: the banner border joins with its own part of the build.
void EntranceServices::RequestStartupAds() {
  // finishStartup asks the same question before calling; the check here keeps the rule for any
  // other caller.
  if (!ShouldShowAds()) return;
  Selkan::GameOps::AdManager* ads = SelkanApp::Instance()->AdManager();
  ads->RequestBanner(1.0f);
  ads->RequestInterstitial();
  // With the flag set, the interstitial requested above is the only full-screen request made here.
  // finishStartup updates the settings before calling this, so the flag is read after that update.
  if (!Util::RemoteConfigManager::Instance()->ApplaunchConfig.AppOpenUseInterstitial) ads->RequestAppOpenAd();
}

void EntranceServices::InitAudio() {
  // The player lives on an object kept across scene changes, over the host's audio output.
  if (ZZ::AudioPlayer::Instance == nullptr) ZZ::AudioPlayer::Create(engine::Host::Audio());
  // Checked again because Create may have left Instance unset; start-up then goes on without
  // initialising audio.
  if (ZZ::AudioPlayer::Instance != nullptr) ZZ::AudioPlayer::Instance->Init({});
}

std::string EntranceServices::RunningVersion() { return engine::Application::Version(); }

void EntranceServices::ShowLoading(bool show) { ZZ::SceneManager::Loading(show); }

std::function<void()> EntranceServices::LoadingHider() {
  return [] { ZZ::SceneManager::Loading(false); };
}

void EntranceServices::OpenFirstScreen(FirstScreen screen, std::function<void()> onShown) {
  // Adapts the callback: the scene stack passes the shown controller, while the start-up's
  // function takes no argument. onShown must not be empty, because calling an empty std::function
  // throws. In finishStartup it hides the loading overlay.
  auto shown = [onShown = std::move(onShown)](ZZ::Controller*) { onShown(); };
  if (screen == FirstScreen::Gameplay) {
    // Gameplay takes its own data type to carry the two extra flags. The tutorial gets plain
    // ZZ::Data with the same callback, so the overlay is hidden on either path.
    auto data = std::make_shared<GameplayData>(shown, nullptr);
    data->CheckNotification = true;
    data->CheckShowHateAds = true;
    ZZ::SceneManager::Scene("Gameplay", true, data);
  } else {
    ZZ::SceneManager::Scene("Tutorial", true, std::make_shared<ZZ::Data>(shown, nullptr));
  }
}

}  // namespace Scenes
