/*
 * Sets up the framework in the host that claims the single instance, then drives it through
 * routines, callbacks and engine messages. Awake starts the platform check and calls Initialize,
 * which reads the build configuration before creating the managers that depend on it. Start then
 * launches hostStart, which waits for _isFirebaseReady, registers remote defaults and initialises
 * the remote-configuration manager. The first fetch begins from an analytics event and waits for
 * that manager in turn. Callbacks that may outlast the host hold a copy of _alive and test it
 * before touching the object.
 */
#include "game/app/host/SelkanApp.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/host/HostConfigs.h"
#include "game/app/managers/AdManager.h"
#include "game/app/managers/AnalyticsAgents.h"
#include "game/app/managers/AnalyticsManager.h"
#include "game/app/managers/FeedbackManager.h"
#include "game/app/managers/SelkanGameService.h"
#include "game/monetization/config/ConfigSecrets.h"
#include "game/monetization/config/RemoteConfigsManager.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/http/HttpClient.h"
#include "platform/remoteconfig/RemoteConfigClient.h"

namespace Selkan::GameOps {

namespace {
// Non-owning: Awake sets it, and OnDestroy or the destructor clears it.
SelkanApp* instance = nullptr;
}  // namespace

// Returns a mutable reference to one shared object. Awake copies the analytics and service
// pointers, so changing those later doesn't reach an existing host, while apiLevel is read only
// when the agents are registered.
SelkanApp::Environment& SelkanApp::Env() {
  static Environment environment;
  return environment;
}

SelkanApp* SelkanApp::Instance() { return instance; }

SelkanApp::SelkanApp() = default;

// The flag lives in a shared_ptr copied into pending callbacks, so they can still read it once
// this object is gone.
SelkanApp::~SelkanApp() {
  *_alive = false;
  // The comparison keeps an inert second host from clearing the pointer to the first.
  if (instance == this) instance = nullptr;
  // The default instance is a raw pointer to the client owned here, so it is withdrawn before the
  // members are destroyed. A default that someone else has set since then stays in place.
  if (_ownedRemoteService && platform::remoteconfig::DefaultInstance() == _ownedRemoteService.get()) {
    platform::remoteconfig::SetDefaultInstance(nullptr);
  }
}

void SelkanApp::RunOnMainThread(std::function<void()> action) { engine::MainThreadQueue::Post(std::move(action)); }

platform::analytics::IAnalyticsPlatform& SelkanApp::analytics() const {
  return _analytics != nullptr ? *_analytics : platform::analytics::DefaultPlatform();
}

// Looked up on each call, so a client installed by installRemoteService is found even though
// _remoteService stays null.
platform::remoteconfig::IRemoteConfigService* SelkanApp::remoteService() const {
  return _remoteService != nullptr ? _remoteService : platform::remoteconfig::DefaultInstance();
}

// --- creation ---

void SelkanApp::Awake() {
  // The later host returns before Initialize and so has no managers. _inert makes Start and the
  // pause, focus and quit messages return early.
  if (instance != nullptr) {
    engine::Log::Error("Selkan instance is already created!");
    _inert = true;
    return;
  }
  // Set before Initialize, so Instance() already answers while the managers are being created.
  instance = this;
  _analytics = Env().analytics;
  _remoteService = Env().remoteService;
  // The answer may come after the host is destroyed, hence the alive test. A status other than
  // Available leaves _isFirebaseReady false, so hostStart and the other routines waiting on it
  // don't get past their wait.
  analytics().CheckDependenciesAsync([this, alive = _alive](platform::analytics::DependencyStatus status) {
    if (!*alive) return;
    if (status == platform::analytics::DependencyStatus::Available) {
      _isFirebaseReady = true;
      engine::Log::Info("Firebase is ready!");
    } else {
      engine::Log::Error("Analytics platform unavailable ({}); analytics and remote settings stay off",
                         static_cast<int>(status));
    }
  });
  Initialize();
}

void SelkanApp::installRemoteService() {
  // A service given by the environment, or a default already set, takes precedence; nothing is
  // created or owned then.
  if (remoteService() != nullptr) return;
  platform::remoteconfig::RemoteConfigSettings settings;
  settings.source = HostConfigs::String(_appConfigs, "service_url", "RemoteConfigs", "");
  settings.timeoutSeconds = HostConfigs::Double(_appConfigs, "fetch_timeout", "RemoteConfigs", 10.0);
  settings.offline = Env().offline;
  settings.dataFolder = engine::Application::PersistentDataPath();
  settings.stateFile = settings.dataFolder / "remote_configs.json";
  _ownedRemoteService =
      std::make_unique<platform::remoteconfig::RemoteConfigClient>(settings, platform::http::MainThreadDelivery());
  // Only the raw pointer is handed over. Ownership stays in _ownedRemoteService, and the
  // destructor withdraws the pointer.
  platform::remoteconfig::SetDefaultInstance(_ownedRemoteService.get());
}

void SelkanApp::Initialize() {
  const std::string& resource = Env().configsResource;
  // A failed load is only logged; setup goes on and the managers are still created.
  if (!_appConfigs.LoadResource(resource)) engine::Log::Error("Build configuration \"{}\" could not be read", resource);
  const Selkan::GameOps::AppConfigs& c = _appConfigs;
  using H = HostConfigs;

  _fbAppId = H::String(c, "fb_app_id", "Analytics", "");

  if (H::Bool(c, "enable_fps_counter", "General", false)) {
    // The counter must exist before its routine starts, because frameRateRoutine dereferences the
    // optional without testing it.
    _fpsCounter.emplace(static_cast<float>(H::Double(c, "fps_update_interval", "General", 1.0)));
    StartRoutine(frameRateRoutine());
  }

  const int64_t sessionTimeout = H::Long(c, "duration_session_timeout", "Analytics", 900);
  _analyticsManager = std::make_unique<Selkan::GameOps::AnalyticsManager>(sessionTimeout, this);
  // Subscribed before AnalyticsManager::Start can run, so the event can't be missed. The event
  // belongs to a manager this host owns, so the handler holds plain this without the alive flag.
  _analyticsManager->OnRequiredUserPropertiesReported.Subscribe([this] { StartCoroutine(StartFetchingRemoteConfigs()); });

  _adManager = std::make_unique<Selkan::GameOps::AdManager>(
      H::String(c, "max_sdk_key", "Ad", ""), HasUserConsent(), H::Bool(c, "enable_padding_banner", "Ad", false),
      H::Bool(c, "use_adaptive_banner", "Ad", false), H::String(c, "android_max_banner_ad_id", "Ad", ""),
      H::String(c, "android_max_interstitial_ad_id", "Ad", ""), H::String(c, "android_max_app_open_ad_id", "Ad", ""),
      this, false, H::Bool(c, "ios_hide_banner_ad_when_app_low_perf", "Ad", false));
  _adManager->AdEventsListener = this;
  // Agents are added before Start, so the manager has them when it begins. The flag makes a
  // repeated event do nothing; without it the agents would be registered twice.
  _adManager->OnAdManagerInitialized.Subscribe([this] {
    if (_agentsRegistered) return;
    _agentsRegistered = true;
    registerAnalyticsAgents();
    _analyticsManager->Start();
  });

  const std::vector<std::string> testDevices = H::SplitList(H::String(c, "test_devices", "Ad", ""), ';');
  if (!testDevices.empty()) _adManager->SetTestDevices(testDevices);

  // Runs before the manager below is created, so a default service exists by then. The manager
  // itself is handed _remoteService, which is null when the environment supplied none.
  installRemoteService();
  RemoteConfigsClocks clocks{[] { return engine::Time::Now(); }, {}};
  _remoteConfigsManager = std::make_unique<Selkan::GameOps::RemoteConfigsManager>(
      static_cast<int>(H::Long(c, "duration_cache_expired", "RemoteConfigs", 3600)),
      static_cast<int>(H::Long(c, "duration_retry_next_fetch", "RemoteConfigs", 60)), this, _remoteService,
      std::move(clocks));

  _selkanGameService = std::make_unique<SelkanGameService>(
      H::String(c, "firebase_project_id", "SGS", ""), H::String(c, "sgs_root_api", "SGS", ""),
      H::String(c, "sgs_user_name", "SGS", ""), H::Secret(c, "sgs_password", "SGS", kSgsPasswordVariable),
      static_cast<int>(H::Long(c, "max_retry_count", "SGS", 3)),
      static_cast<int>(H::Long(c, "time_to_next_register", "SGS", 86400)), this);
  // The handlers are attached before RegisterUser so that an outcome reported during that call is
  // still heard.
  _selkanGameService->OnRegisterSuccessEvent.Subscribe([this](const std::string& id) { onRegisterSuccess(id); });
  _selkanGameService->OnRegisterFailedEvent.Subscribe(
      [this](int code, const std::string& message) { onRegisterFailed(code, message); });
  _selkanGameService->OnRegisterIgnoreByCache.Subscribe([](const std::string&) {});
  _selkanGameService->RegisterUser();

  // Each return from pause asks for registration again; going into pause does nothing here.
  OnAppPaused.Subscribe([this](bool paused) {
    if (!paused) _selkanGameService->RegisterUser();
  });

  _feedbackManager =
      std::make_unique<Selkan::GameOps::FeedbackManager>(H::String(c, "api_endpoint", "Feedback", ""), this);
}

void SelkanApp::registerAnalyticsAgents() {
  const Selkan::GameOps::AppConfigs& c = _appConfigs;
  using H = HostConfigs;
  // The attribution report can arrive on another thread and after the host is gone, so the
  // callback carries its own copy of the alive flag.
  _analyticsManager->AddAgent(std::make_unique<AdjustAnalyticsAgent>(
      [this, alive = _alive](const AdjustAttribution& a) {
        if (*alive) OnAttributionChanged(a);
      },
      H::String(c, "android_app_token", "Adjust", ""), H::Bool(c, "android_track_enabled", "Adjust", false),
      H::String(c, "event_names", "Adjust", ""), H::String(c, "android_event_tokens", "Adjust", "")));
  _analyticsManager->AddAgent(std::make_unique<FirebaseAnalyticsAgent>(this));
  if (H::Bool(c, "using_flurry", "Flurry", false)) {
    // With no apiLevel function the level counts as 23, which leaves the agent enabled because the
    // test is below 23; a reported 22 disables it.
    const int apiLevel = Env().apiLevel ? Env().apiLevel() : 23;
    _analyticsManager->AddAgent(std::make_unique<FlurryAnalyticsAgent>(
        H::String(c, "android_api_key", "Flurry", ""), H::Long(c, "duration_session_timeout", "Analytics", 900),
        apiLevel < 23));
  }
}

// --- routines ---

void SelkanApp::Start() {
  // An inert host has no remote-configuration manager, which hostStart would dereference.
  if (_inert) return;
  StartRoutine(hostStart());
}

engine::Routine SelkanApp::hostStart() {
  co_await engine::WaitUntil{[&] { return _isFirebaseReady; }};
  analytics().SetAnalyticsCollectionEnabled(true);
  analytics().SetLogLevel(platform::analytics::PlatformLogLevel::Warning);

  const Selkan::GameOps::AppConfigs& c = _appConfigs;
  using H = HostConfigs;
  // Values are strings, so booleans are spelled out as "true" or "false".
  // ShouldApplyFetchedConfigs reads the advert keys under these same names, so a renamed key must
  // change in both places.
  _defaultRemoteConfigs = {
      {"max_banner_ad_id", H::String(c, "android_max_banner_ad_id", "Ad", "")},
      {"max_interstitial_ad_id", H::String(c, "android_max_interstitial_ad_id", "Ad", "")},
      {"padding_banner_x_value", "0"},
      {"padding_banner_y_value", "0"},
      {"use_adaptive_banner", H::Bool(c, "use_adaptive_banner", "Ad", false) ? "true" : "false"},
      {"performance_monitor", H::Bool(c, "trace_enabled", "PerformanceMonitor", false) ? "true" : "false"},
  };
  platform::remoteconfig::IRemoteConfigService* service = remoteService();
  // Without a service there are no defaults to register, but the manager is still initialised
  // because StartFetchingRemoteConfigs waits for it.
  if (service == nullptr) {
    _remoteConfigsManager->Initialize();
    co_return;
  }
  // Initialisation follows the defaults and is moved to the main thread. The flag is tested after
  // that hop, since the host may be destroyed in between.
  service->SetDefaultsAsync(_defaultRemoteConfigs, [this, alive = _alive] {
    RunOnMainThread([this, alive] {
      if (*alive) _remoteConfigsManager->Initialize();
    });
  });
}

engine::Routine SelkanApp::StartFetchingRemoteConfigs() {
  // The analytics event can come before hostStart has finished, so the fetch waits for the manager
  // here.
  co_await engine::WaitUntil{[&] { return _remoteConfigsManager != nullptr && _remoteConfigsManager->IsInitialized(); }};
  if (HostConfigs::Bool(_appConfigs, "auto_run_first_fetch", "RemoteConfigs", true)) {
    engine::Log::Info("StartFetchingRemoteConfigs!");
    _remoteConfigsManager->Run();
  } else {
    // With automatic fetching turned off, listeners of this event decide when to start the fetch.
    ShouldRunFirstFetchRemoteConfigs.Invoke();
  }
}

// The callback is taken by value so that it lives in the routine across the wait; an empty one is
// skipped.
engine::Routine SelkanApp::WaitForFirebaseReady(std::function<void()> callback) {
  co_await engine::WaitUntil{[&] { return _isFirebaseReady; }};
  if (callback) callback();
}

engine::Routine SelkanApp::frameRateRoutine() {
  for (;;) {
    co_await engine::NextFrame{};
    const std::optional<bool> changed = _fpsCounter->Tick(engine::Time::DeltaTime(), engine::Time::TimeScale());
    // This tests whether a value is present, not whether it is true: a present false still raises
    // the event with false, and an empty result raises nothing.
    if (changed) OnAppPerfChanged.Invoke(*changed);
  }
}

// The step runs before the first wait and then once per frame, with no end of its own.
engine::Routine SelkanApp::stepRoutine(std::function<void()> step) {
  for (;;) {
    step();
    co_await engine::NextFrame{};
  }
}

// The id is taken by value because the event's string reference need not last until the platform
// is ready. The user id is set before the event is tracked.
engine::Routine SelkanApp::registerSuccessRoutine(std::string userId) {
  co_await engine::WaitUntil{[&] { return _isFirebaseReady; }};
  analytics().SetUserId(userId);
  _analyticsManager->TrackEvent("SGS_RegisterUserSuccess", false);
}

void SelkanApp::onRegisterSuccess(const std::string& userId) { StartRoutine(registerSuccessRoutine(userId)); }

// Unlike success, failure is tracked at once without waiting for the platform, and the error code
// is dropped.
void SelkanApp::onRegisterFailed(int /*errorCode*/, const std::string& message) {
  _analyticsManager->TrackEventWithParameters("SGS_RegisterUserFailed", {{"error_message", message}}, false);
}

void SelkanApp::OnAttributionChanged(const AdjustAttribution& attribution) {
  engine::Log::Error("Adjust Attribution changed: {}", attribution.text);
  // A tracker named "Organic" wins over the network field; a tracker "Spring" with network "NetA"
  // gives "NetA".
  std::string mediaSource = attribution.trackerName == "Organic" ? "Organic" : attribution.network;
  // The string is moved into the action because the attribution reference may be gone by the later
  // frame.
  RunOnMainThread([this, alive = _alive, mediaSource = std::move(mediaSource)] {
    if (*alive && _analyticsManager) _analyticsManager->TrackMediaSource(mediaSource);
  });
}

// --- IMainAppService ---

engine::RoutineHandle SelkanApp::StartCoroutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }

// The routine's handle is not returned, so the caller can't pass it to StopCoroutine.
void SelkanApp::StartCoroutine(std::function<void()> step) { StartRoutine(stepRoutine(std::move(step))); }

void SelkanApp::StopCoroutine(engine::RoutineHandle handle) { StopRoutine(handle); }

// Without a delegate the answer is false.
bool SelkanApp::ShouldMuteVideoAd() { return FullscreenAdDelegate != nullptr && FullscreenAdDelegate->ShouldMuteVideoAd(); }

void SelkanApp::SetAppInputActive(bool active) {
  if (FullscreenAdDelegate != nullptr) FullscreenAdDelegate->FullscreenAdSetAppInputActive(active);
}

AppPaused::Id SelkanApp::SubscribeAppPause(AppPaused::Handler handler) { return OnAppPaused.Subscribe(std::move(handler)); }
void SelkanApp::UnSubscribeAppPause(AppPaused::Id id) { OnAppPaused.Unsubscribe(id); }
AppQuit::Id SelkanApp::SubscribeAppQuit(AppQuit::Handler handler) { return OnAppQuit.Subscribe(std::move(handler)); }
void SelkanApp::UnSubscribeAppQuit(AppQuit::Id id) { OnAppQuit.Unsubscribe(id); }
AppPerfChanged::Id SelkanApp::SubscribeAppPerfChanged(AppPerfChanged::Handler handler) {
  return OnAppPerfChanged.Subscribe(std::move(handler));
}
void SelkanApp::UnSubscribeAppPerfChanged(AppPerfChanged::Id id) { OnAppPerfChanged.Unsubscribe(id); }

// Remote values override those of the build, and an empty remote advert id falls back to the
// build's id.
void SelkanApp::ShouldApplyFetchedConfigs() {
  const Selkan::GameOps::AppConfigs& c = _appConfigs;
  using H = HostConfigs;
  platform::remoteconfig::IRemoteConfigService* service = remoteService();
  if (service != nullptr && _adManager) {
    std::string bannerId = H::RemoteString(*service, "max_banner_ad_id");
    if (bannerId.empty()) bannerId = H::String(c, "android_max_banner_ad_id", "Ad", "");
    int paddingX = 0;
    int paddingY = 0;
    // The build decides whether padding applies at all: a remote x of 12 gives 12 when it is
    // enabled and 0 otherwise.
    if (H::Bool(c, "enable_padding_banner", "Ad", false)) {
      paddingX = static_cast<int>(H::RemoteLong(*service, "padding_banner_x_value", 0));
      paddingY = static_cast<int>(H::RemoteLong(*service, "padding_banner_y_value", 0));
    }
    const bool adaptive =
        H::RemoteBool(*service, "use_adaptive_banner", H::Bool(c, "use_adaptive_banner", "Ad", false));
    _adManager->RefreshBannerConfigs(bannerId, paddingX, paddingY, adaptive);
    std::string interstitialId = H::RemoteString(*service, "max_interstitial_ad_id");
    if (interstitialId.empty()) interstitialId = H::String(c, "android_max_interstitial_ad_id", "Ad", "");
    _adManager->RefreshInterstitialConfigs(interstitialId);
  }
  // Raised even when the advert update was skipped, and after it otherwise, so listeners find the
  // ad manager already refreshed.
  OnRemoteConfigsUpdated.Invoke();
}

// --- pause, focus, quit ---

void SelkanApp::setPaused(bool paused) {
  if (_inert) return;
  // Pause and focus messages both end here, and the result of OnPause decides whether subscribers
  // are told.
  if (_pauseState.OnPause(paused)) OnAppPaused.Invoke(paused);
}

void SelkanApp::OnApplicationPause(bool paused) { setPaused(paused); }

// Losing focus counts as a pause, so the flag is inverted.
void SelkanApp::OnApplicationFocus(bool focused) { setPaused(!focused); }

void SelkanApp::OnApplicationQuit() {
  if (!_inert) OnAppQuit.Invoke();
}

// Stops pending callbacks and frees the instance slot already at this point; the managers stay
// until the destructor.
void SelkanApp::OnDestroy() {
  *_alive = false;
  if (instance == this) instance = nullptr;
}

// --- adverts and consent ---

bool SelkanApp::HasUserConsent() const { return engine::PlayerPrefs::GetInt(HAS_USER_CONSENT, 1) > 0; }

// Changes only the stored integer, where 1 passes the > 0 test in HasUserConsent and 0 fails it.
// The ad manager was given its value once, in Initialize.
void SelkanApp::SetHasUserConsent(bool consent) { engine::PlayerPrefs::SetInt(HAS_USER_CONSENT, consent ? 1 : 0); }

void SelkanApp::RequestInterstitial() {
  // Before Initialize, or on an inert host, the request is dropped.
  if (_adManager) _adManager->RequestInterstitial();
}

void SelkanApp::RequestAppOpenAd() {
  if (_adManager) _adManager->RequestAppOpenAd();
}

// Needs the analytics manager, so call it only after Awake and on the host in charge; the same
// goes for LogBusinessEvent.
void SelkanApp::LogRevenue(const std::string& productId, float revenue, const std::string& currency,
                           const std::string& transactionId) {
  _analyticsManager->LogRevenue(productId, revenue, currency, transactionId);
}

void SelkanApp::LogBusinessEvent(const std::string& productName, const std::string& productId,
                                 const std::string& transactionId, int32_t quantity, double price,
                                 const std::string& currency, double value, const std::string& promoCode,
                                 const std::string& sourceScreen) {
  _analyticsManager->LogBusinessEvent(productName, productId, transactionId, quantity, price, currency, value,
                                      promoCode, sourceScreen);
}

// Initialize made this host the ad manager's listener. This handler and those below pass their
// arguments on unchanged and in the same order.
void SelkanApp::OnBannerAdRefresh(S placement, S adUnitId, S network, double revenue) {
  evtBannerAdRefresh.Invoke(placement, adUnitId, network, revenue);
}
void SelkanApp::OnBannerAdFailedToLoad(S adUnitId, S errorMessage) { evtBannerAdFailedToLoad.Invoke(adUnitId, errorMessage); }
void SelkanApp::OnBannerAdClicked(S placement, S adUnitId, S network) {
  evtBannerAdClicked.Invoke(placement, adUnitId, network);
}
void SelkanApp::OnInterstitialAdStartLoading(S adUnitId) { evtInterstitialAdStartLoading.Invoke(adUnitId); }
void SelkanApp::OnInterstitialAdLoaded(S adUnitId, S network) { evtInterstitialAdLoaded.Invoke(adUnitId, network); }
void SelkanApp::OnInterstitialAdShow(S placement, S adUnitId, S network, double revenue) {
  evtInterstitialAdShow.Invoke(placement, adUnitId, network, revenue);
}
void SelkanApp::OnInterstitialAdFailedToLoad(S adUnitId, S errorMessage) {
  evtInterstitialAdFailedToLoad.Invoke(adUnitId, errorMessage);
}
void SelkanApp::OnInterstitialAdClicked(S placement, S adUnitId, S network) {
  evtInterstitialAdClicked.Invoke(placement, adUnitId, network);
}
void SelkanApp::OnRewardedAdStartLoading(S adUnitId) { evtRewardedAdStartLoading.Invoke(adUnitId); }
void SelkanApp::OnRewardedAdLoaded(S adUnitId, S network) { evtRewardedAdLoaded.Invoke(adUnitId, network); }
void SelkanApp::OnRewardedAdShow(S placement, S adUnitId, S network) {
  evtRewardedAdShow.Invoke(placement, adUnitId, network);
}
// For rewarded adverts the revenue comes with the earned report, not with the show report as for
// interstitials.
void SelkanApp::OnRewardedAdUserEarned(S placement, S adUnitId, S network, double revenue) {
  evtRewardedAdUserEarned.Invoke(placement, adUnitId, network, revenue);
}
void SelkanApp::OnRewardedAdFailedToLoad(S adUnitId, S errorMessage) {
  evtRewardedAdFailedToLoad.Invoke(adUnitId, errorMessage);
}
// Carries placement and network but no error message, unlike the failure to load.
void SelkanApp::OnRewardedAdFailedToShow(S placement, S adUnitId, S network) {
  evtRewardedAdFailedToShow.Invoke(placement, adUnitId, network);
}

}  // namespace Selkan::GameOps
