// The game's typed view of the remote settings, with a copy of every fetched value in local storage
// so the last known values are in force from the first frame of the next run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/monetization/config/AppLaunchConfig.h"
#include "game/monetization/config/IFullscreenAdDelegate.h"
#include "game/online/tournament/TournamentConfig.h"

namespace platform::remoteconfig {
class IRemoteConfigService;
}

namespace Util {

// One object for the whole run (Instance()) holding every remote setting as a property.
class RemoteConfigManager : public Selkan::GameOps::IFullscreenAdDelegate {
 public:
  // Calls into parts of the game that may not exist yet; an unset hook means "nothing there".
  struct Hooks {
    std::function<int()> bestScore;                   // the player's leaderboard best (0 without one)
    std::function<void(int)> bannerBorderHeight;      // the banner border, told its height
    std::function<std::optional<bool>()> isMusicOff;  // the audio player's music switch (none: no player)
  };
  // How the host's "remote values were applied" event is subscribed to.
  using UpdatesSubscriber = std::function<void(std::function<void()> handler)>;

  // Sets the creation values and becomes Instance() unless one exists (then it stays inert).
  RemoteConfigManager();
  ~RemoteConfigManager() override;
  RemoteConfigManager(const RemoteConfigManager&) = delete;
  RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

  // The object of this run (nullptr before it is created).
  static RemoteConfigManager* Instance();

  // Loads every value from local storage, then subscribes to the host's updates (when given).
  void Init(const UpdatesSubscriber& subscribeToRemoteConfigsUpdated = {});
  // Copies the active remote values into the properties; unless forced, only the first time.
  void UpdateValuesFromRemoteConfig(bool isForceUpdate);

  // Whether enough games were finished for interstitials.
  bool ShouldShowInters() const;
  // Whether the app-open advert is on and enough games were finished for it.
  bool ShouldShowAppLaunch() const;
  // Whether the best score earns the cross-promotion (never when the threshold is negative).
  bool ShouldShowXPromo() const;

  bool ShouldMuteVideoAd() override;
  void FullscreenAdSetAppInputActive(bool active) override;

  // The service read by updates (the run's default service when none is set).
  void SetService(platform::remoteconfig::IRemoteConfigService* service) { _service = service; }
  // Installs the calls into later parts of the game.
  void SetHooks(Hooks hooks) { _hooks = std::move(hooks); }

  // The settings, one per remote key (public like any setting: read by many, written by updates).
  bool HasLBlock = false;
  std::string RewardedAdId;
  std::string InterstitialIdForAppLaunch;
  bool ShowInterstitialAtAppLaunch = false;
  bool ReuseInterstitialAtAppLaunch = false;
  bool ShowInterstitialAfterMinimized = false;
  int MinimizedDurationToShowInterstitial = 5;
  int InterstitialRefreshRateWifi = 60;
  int InterstitialRefreshRateNoWifi = 90;
  std::chrono::sys_seconds IAPPromotionEndDate;
  int ScoreToShowXPromo = 800;
  std::string XPromoURL;
  int ShowInterAfterXGames = 3;
  bool EnableTournament = false;
  std::shared_ptr<const Data::TournamentConfig> TournamentConfig;  // never null
  bool EnableStarterPack = true;
  int StarterPackType = 1;
  bool EnableBundleHelperClassic = false;
  bool EnableBundleHelperCoin = false;
  bool EnableBundleHelperRotate = true;
  bool EnableBundleHelperTest = false;
  AppLaunchConfig ApplaunchConfig;
  bool EnableMaxAndroidConsentFlow = false;
  bool ShowInternalUserId = false;

  // Set once an update went through.
  bool didUpdateValuesFromRemoteConfig = false;

 private:
  void onRemoteConfigFetched();
  void reloadFromLocalStorage();
  void updateFromService(platform::remoteconfig::IRemoteConfigService& service);

  platform::remoteconfig::IRemoteConfigService* _service = nullptr;
  Hooks _hooks;
  bool _isInstance = false;
};

}  // namespace Util
