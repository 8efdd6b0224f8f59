#include "game/screens/entrance/StartupSequence.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/screens/entrance/VersionCheck.h"

namespace Scenes {

bool recoverUnclaimedPurchase(StartupServices& services) {
  const std::string productId = engine::PlayerPrefs::GetString(kUnclaimIapPackageKey, "");
  if (productId.empty()) return false;
  engine::PlayerPrefs::SetString(kUnclaimIapPackageKey, "");
  engine::PlayerPrefs::Save();
  const std::optional<PackageCredit> package = services.GetPackageData(productId);
  if (!package) {
    engine::Log::Error("Package {} Not Found", productId);
    return false;
  }
  engine::Log::Info("Crediting interrupted purchase {}", productId);
  services.AddCoin(package->coins);
  services.AddRotateCount(package->rotates);
  return true;
}

engine::Routine StartupSequence::initGame() {
  co_await _services.RunGameManagerInit();

  if (needMapDataToSelkanFramework()) mapDataToSelkanFramework(_services.TimeFirstLaunchGame());
  _services.CreateHost();

  // The platform's readiness has no limit of its own; a start-up must still never hang, so after
  // about ten seconds it goes on without analytics and remote settings (the host keeps waiting and
  // registers its defaults should the platform come up later).
  PollCounter poll(kFirebaseReadyLimit);
  while (!_services.IsFirebaseReady() && poll.CanPoll()) {
    co_await engine::WaitForSeconds{PollCounter::kPollInterval};
    poll.Poll();
  }
  const bool platformReady = _services.IsFirebaseReady();
  if (!platformReady) engine::Log::Warning("Analytics platform not ready; starting without remote settings");

  if (_services.IsInitManual()) {
    _services.ForceStartReportUserProperties();
    // Without the platform no fetch can ever complete, so its wait is skipped.
    if (platformReady && !_services.IsFirstFetchCompleted()) {
      PollCounter fetchPoll(kFirstFetchLimit);
      while (!_services.IsFirstFetchCompleted() && fetchPoll.CanPoll()) {
        co_await engine::WaitForSeconds{PollCounter::kPollInterval};
        fetchPoll.Poll();
      }
      _services.CheckApplyLastFetchedConfigs();
    }
    _services.InitMAXSDK();
    PollCounter sdkPoll(kAdsSdkLimit);
    while (!_services.IsMobileAdsInitialized() && sdkPoll.CanPoll()) {
      co_await engine::WaitForSeconds{PollCounter::kPollInterval};
      sdkPoll.Poll();
    }
  }
  _isInitFinish = true;
}

engine::Routine StartupSequence::waitForInit() {
  while (!_isInitFinish) co_await engine::NextFrame{};
  finishStartup();
}

void StartupSequence::finishStartup() {
  _services.AppLaunch();
  checkNewVersion(_services.RunningVersion());
  _services.FindCountryByApi();
  _services.InitAudio();
  const bool playedTutorial = _services.HasPlayTutorial();
  if (playedTutorial && _services.DidSignInSuccess()) _services.AuthenticateGameServices();
  _services.CheckApplyLastFetchedConfigs();
  _services.UpdateValuesFromRemoteConfig(false);

  // The loading overlay stays up until the first real screen is shown.
  StartupServices& services = _services;
  auto hideLoading = [&services] { services.ShowLoading(false); };
  _firstScreenRequested = true;
  if (playedTutorial) {
    if (_services.ShouldShowAds()) _services.RequestStartupAds();
    _services.OpenFirstScreen(FirstScreen::Gameplay, hideLoading);
  } else {
    _services.OpenFirstScreen(FirstScreen::Tutorial, hideLoading);
  }
  _services.InitIAP();
  if (playedTutorial) _services.LoginCloud();
  recoverUnclaimedPurchase(_services);
}

}  // namespace Scenes
