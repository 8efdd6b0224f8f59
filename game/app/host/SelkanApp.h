// The application host of the framework: one object for the whole run that reads the build
// configuration, creates the framework managers, follows pause, focus and quit, measures the frame
// rate and relays the advert reports to game code.
#pragma once

#include "engine/scene/Component.h"
#include "game/app/host/AppPauseState.h"
#include "game/app/host/FrameRateCounter.h"
#include "game/app/host/IMainAppService.h"
#include "game/app/managers/IAdEventsListener.h"
#include "game/monetization/config/AppConfigs.h"
#include "game/monetization/config/IFullscreenAdDelegate.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::analytics {
class IAnalyticsPlatform;
}
namespace platform::remoteconfig {
class IRemoteConfigService;
}

namespace Selkan::GameOps {

class AnalyticsManager;
class AdManager;
class RemoteConfigsManager;
class SelkanGameService;
class FeedbackManager;
struct AdjustAttribution;

// The host component; the entrance puts it on a node named "SelkanApp" that survives scene changes.
class SelkanApp : public engine::Component, public IMainAppService, public IAdEventsListener {
 public:
  // Local-storage integer of the player's consent to personalised adverts (default 1).
  static constexpr const char* HAS_USER_CONSENT = "HAS_USER_CONSENT";
  // The mediation name handed to analytics.
  static constexpr const char* AdPlatform = "max";

  // What a host is built from; tests replace parts of it before creating a host.
  struct Environment {
    std::string configsResource = "app_configs";                          // build configuration resource
    platform::analytics::IAnalyticsPlatform* analytics = nullptr;         // nullptr: the run's default
    platform::remoteconfig::IRemoteConfigService* remoteService = nullptr; // nullptr: the run's default
    bool offline = false;                                                 // the run's --offline
    std::function<int()> apiLevel;                                        // OS API level; empty: 23
  };
  // The environment new hosts use.
  static Environment& Env();

  SelkanApp();
  ~SelkanApp() override;

  // The one host (nullptr before it is created and after it is destroyed).
  static SelkanApp* Instance();

  // --- events ---
  AppPaused OnAppPaused;
  AppQuit OnAppQuit;
  AppPerfChanged OnAppPerfChanged;
  HostEvent<> ShouldRunFirstFetchRemoteConfigs;
  HostEvent<> OnRemoteConfigsUpdated;
  HostEvent<const std::string&, const std::string&, const std::string&, double> evtBannerAdRefresh;
  HostEvent<const std::string&, const std::string&> evtBannerAdFailedToLoad;
  HostEvent<const std::string&, const std::string&, const std::string&> evtBannerAdClicked;
  HostEvent<const std::string&> evtInterstitialAdStartLoading;
  HostEvent<const std::string&, const std::string&> evtInterstitialAdLoaded;
  HostEvent<const std::string&, const std::string&> evtInterstitialAdFailedToLoad;
  HostEvent<const std::string&, const std::string&, const std::string&, double> evtInterstitialAdShow;
  HostEvent<const std::string&, const std::string&, const std::string&> evtInterstitialAdClicked;
  HostEvent<const std::string&> evtRewardedAdStartLoading;
  HostEvent<const std::string&, const std::string&> evtRewardedAdLoaded;
  HostEvent<const std::string&, const std::string&> evtRewardedAdFailedToLoad;
  HostEvent<const std::string&, const std::string&, const std::string&> evtRewardedAdShow;
  HostEvent<const std::string&, const std::string&, const std::string&> evtRewardedAdFailedToShow;
  HostEvent<const std::string&, const std::string&, const std::string&, double> evtRewardedAdUserEarned;

  // --- managers and state ---
  const Selkan::GameOps::AppConfigs& AppConfigs() const { return _appConfigs; }
  Selkan::GameOps::AnalyticsManager* AnalyticsManager() const { return _analyticsManager.get(); }
  Selkan::GameOps::AdManager* AdManager() const { return _adManager.get(); }
  Selkan::GameOps::RemoteConfigsManager* RemoteConfigsManager() const { return _remoteConfigsManager.get(); }
  Selkan::GameOps::FeedbackManager* FeedbackManager() const { return _feedbackManager.get(); }
  // The game-service client (private to the host; exposed for the state dump and tests).
  SelkanGameService* GameService() const { return _selkanGameService.get(); }
  // The delegate asked about full-screen adverts (the game's remote settings).
  IFullscreenAdDelegate* FullscreenAdDelegate = nullptr;
  // Whether the player consents to personalised adverts.
  bool HasUserConsent() const;
  void SetHasUserConsent(bool consent);
  // The last measured average frame rate (0 while the counter is off or before its first interval).
  int32_t AverageFPS() const { return _fpsCounter ? _fpsCounter->AverageFPS() : 0; }
  // Whether this object is the host in charge (a second host stays inert).
  bool IsInCharge() const { return Instance() == this; }
  // Remote defaults registered with the remote-configuration service.
  const std::map<std::string, std::string>& DefaultRemoteConfigs() const { return _defaultRemoteConfigs; }

  // --- operations ---
  // Runs an action on the main thread at a later frame (reports that may arrive on SDK threads).
  static void RunOnMainThread(std::function<void()> action);
  void RequestInterstitial();
  void RequestAppOpenAd();
  void LogRevenue(const std::string& productId, float revenue, const std::string& currency,
                  const std::string& transactionId);
  void LogBusinessEvent(const std::string& productName, const std::string& productId,
                        const std::string& transactionId, int32_t quantity, double price, const std::string& currency,
                        double value, const std::string& promoCode, const std::string& sourceScreen);
  // A routine that calls `callback` on the first frame (this one included) the platform is ready.
  engine::Routine WaitForFirebaseReady(std::function<void()> callback);
  // The host start routine's first fetch: waits for the driver, then runs it or raises the event.
  engine::Routine StartFetchingRemoteConfigs();
  // The attribution service's report (any thread).
  void OnAttributionChanged(const AdjustAttribution& attribution);

  // --- IMainAppService ---
  engine::RoutineHandle StartCoroutine(engine::Routine routine) override;
  void StartCoroutine(std::function<void()> step) override;
  void StopCoroutine(engine::RoutineHandle handle) override;
  bool IsAppPaused() const override { return _pauseState.IsPaused(); }
  bool ShouldMuteVideoAd() override;
  bool IsFirebaseReady() const override { return _isFirebaseReady; }
  const std::string& FBAppId() const override { return _fbAppId; }
  void SetAppInputActive(bool active) override;
  AppPaused::Id SubscribeAppPause(AppPaused::Handler handler) override;
  void UnSubscribeAppPause(AppPaused::Id id) override;
  AppQuit::Id SubscribeAppQuit(AppQuit::Handler handler) override;
  void UnSubscribeAppQuit(AppQuit::Id id) override;
  AppPerfChanged::Id SubscribeAppPerfChanged(AppPerfChanged::Handler handler) override;
  void UnSubscribeAppPerfChanged(AppPerfChanged::Id id) override;
  void ShouldApplyFetchedConfigs() override;

  // --- IAdEventsListener: relays to the evt events (the advert handling comes with the ad manager) ---
  void OnBannerAdRefresh(S placement, S adUnitId, S network, double revenue) override;
  void OnBannerAdFailedToLoad(S adUnitId, S errorMessage) override;
  void OnBannerAdClicked(S placement, S adUnitId, S network) override;
  void OnInterstitialAdStartLoading(S adUnitId) override;
  void OnInterstitialAdLoaded(S adUnitId, S network) override;
  void OnInterstitialAdShow(S placement, S adUnitId, S network, double revenue) override;
  void OnInterstitialAdFailedToLoad(S adUnitId, S errorMessage) override;
  void OnInterstitialAdClicked(S placement, S adUnitId, S network) override;
  void OnInterstitialAdClosed(S, S, S) override {}
  void OnInterstitialAdFailedToShow(S, S, S) override {}
  void OnRewardedAdStartLoading(S adUnitId) override;
  void OnRewardedAdLoaded(S adUnitId, S network) override;
  void OnRewardedAdShow(S placement, S adUnitId, S network) override;
  void OnRewardedAdUserEarned(S placement, S adUnitId, S network, double revenue) override;
  void OnRewardedAdFailedToLoad(S adUnitId, S errorMessage) override;
  void OnRewardedAdFailedToShow(S placement, S adUnitId, S network) override;
  void OnAppOpenAdStartLoading(S) override {}
  void OnAppOpenAdLoaded(S, S) override {}
  void OnAppOpenAdShow(S, S, S, double) override {}
  void OnAppOpenAdFailedToLoad(S, S) override {}
  void OnAppOpenAdClicked(S, S, S) override {}
  void OnAppOpenAdClosed(S, S, S) override {}
  void OnAppOpenAdFailedToShow(S, S, S) override {}

  // --- life cycle ---
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  int retryAttempt = 0;
  int retryAttemptLoadAppOpenAd = 0;

 private:
  void Initialize();
  void registerAnalyticsAgents();
  void onRegisterSuccess(const std::string& userId);
  void onRegisterFailed(int errorCode, const std::string& message);
  void setPaused(bool paused);
  engine::Routine hostStart();
  engine::Routine frameRateRoutine();
  engine::Routine stepRoutine(std::function<void()> step);
  engine::Routine registerSuccessRoutine(std::string userId);
  platform::analytics::IAnalyticsPlatform& analytics() const;
  platform::remoteconfig::IRemoteConfigService* remoteService() const;
  void installRemoteService();

  bool _inert = false;  // a second host: does nothing
  Selkan::GameOps::AppConfigs _appConfigs;
  std::string _fbAppId;
  bool _isFirebaseReady = false;
  AppPauseState _pauseState;
  std::optional<FrameRateCounter> _fpsCounter;
  bool _agentsRegistered = false;
  std::map<std::string, std::string> _defaultRemoteConfigs;
  platform::analytics::IAnalyticsPlatform* _analytics = nullptr;
  platform::remoteconfig::IRemoteConfigService* _remoteService = nullptr;
  std::unique_ptr<platform::remoteconfig::IRemoteConfigService> _ownedRemoteService;
  std::unique_ptr<Selkan::GameOps::AnalyticsManager> _analyticsManager;
  std::unique_ptr<Selkan::GameOps::AdManager> _adManager;
  std::unique_ptr<Selkan::GameOps::RemoteConfigsManager> _remoteConfigsManager;
  std::unique_ptr<SelkanGameService> _selkanGameService;
  std::unique_ptr<Selkan::GameOps::FeedbackManager> _feedbackManager;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // guards main-thread continuations
};

}  // namespace Selkan::GameOps
