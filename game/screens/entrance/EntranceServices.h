// The start-up's calls wired to the running game: the registry, the host, the remote settings and
// the scene stack. Parts of the game that are not in the build yet answer "nothing there".
#pragma once

#include "game/screens/entrance/StartupServices.h"

namespace Scenes {

// The real services of the entrance.
class EntranceServices : public StartupServices {
 public:
  engine::Routine RunGameManagerInit() override;
  std::chrono::system_clock::time_point TimeFirstLaunchGame() override;
  bool HasPlayTutorial() override;
  bool DidSignInSuccess() override;
  bool ShouldShowAds() override;
  std::optional<PackageCredit> GetPackageData(const std::string& productId) override;
  void AddCoin(int coins) override;
  void AddRotateCount(int rotates) override;
  void CreateHost() override;
  bool IsFirebaseReady() override;
  bool IsInitManual() override;
  void ForceStartReportUserProperties() override;
  bool IsFirstFetchCompleted() override;
  void CheckApplyLastFetchedConfigs() override;
  void InitMAXSDK() override;
  bool IsMobileAdsInitialized() override;
  void UpdateValuesFromRemoteConfig(bool isForceUpdate) override;
  void RequestStartupAds() override;
  void AppLaunch() override {}
  void FindCountryByApi() override {}
  void InitAudio() override;
  void AuthenticateGameServices() override {}
  void InitIAP() override {}
  void LoginCloud() override {}
  std::string RunningVersion() override;
  void ShowLoading(bool show) override;
  void OpenFirstScreen(FirstScreen screen, std::function<void()> onShown) override;
};

}  // namespace Scenes
