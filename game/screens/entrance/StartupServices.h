// Everything the start-up sequence calls outside itself: the game's services, the host and its
// managers, the scene stack. The entrance wires the real ones; tests record the calls.
#pragma once

#include "engine/core/Routine.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Scenes {

// The coins and rotate boosters a catalogue package grants.
struct PackageCredit {
  int coins = 0;
  int rotates = 0;
};

// The first real screen the start-up opens.
enum class FirstScreen { Gameplay, Tutorial };

// One call per start-up step, in the vocabulary of the step.
class StartupServices {
 public:
  virtual ~StartupServices() = default;

  // --- the game's services ---
  // Creates the game's services and initialises the catalogue, the profile and tracking in turn.
  virtual engine::Routine RunGameManagerInit() = 0;
  // When the tracking service first saw the game launched.
  virtual std::chrono::system_clock::time_point TimeFirstLaunchGame() = 0;
  virtual bool HasPlayTutorial() = 0;
  virtual bool DidSignInSuccess() = 0;
  virtual bool ShouldShowAds() = 0;
  // The package of a product id; nothing when the catalogue does not know it.
  virtual std::optional<PackageCredit> GetPackageData(const std::string& productId) = 0;
  virtual void AddCoin(int coins) = 0;
  virtual void AddRotateCount(int rotates) = 0;

  // --- the host and the remote settings ---
  // Creates the host object (its creation and Initialize run before this returns), then
  // initialises the game's remote settings and installs them as the host's advert delegate.
  virtual void CreateHost() = 0;
  virtual bool IsFirebaseReady() = 0;
  virtual bool IsInitManual() = 0;
  virtual void ForceStartReportUserProperties() = 0;
  virtual bool IsFirstFetchCompleted() = 0;
  virtual void CheckApplyLastFetchedConfigs() = 0;
  virtual void InitMAXSDK() = 0;
  virtual bool IsMobileAdsInitialized() = 0;
  virtual void UpdateValuesFromRemoteConfig(bool isForceUpdate) = 0;
  // The advert requests of the start-up (banner after 1 s, interstitial, app-open unless the
  // app-launch advert uses the interstitial).
  virtual void RequestStartupAds() = 0;

  // --- the other services the start-up starts ---
  virtual void AppLaunch() = 0;
  virtual void FindCountryByApi() = 0;
  virtual void InitAudio() = 0;
  virtual void AuthenticateGameServices() = 0;
  virtual void InitIAP() = 0;
  virtual void LoginCloud() = 0;
  // The running application's version text.
  virtual std::string RunningVersion() = 0;

  // --- the scene stack ---
  virtual void ShowLoading(bool show) = 0;
  // Replaces the whole stack with the first screen; `onShown` runs when it is shown.
  virtual void OpenFirstScreen(FirstScreen screen, std::function<void()> onShown) = 0;
};

}  // namespace Scenes
