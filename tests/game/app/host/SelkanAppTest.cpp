/*
 * Runs a real host component in the fixture's engine and checks how it reacts to pause, focus,
 * quit, frame timing, platform readiness, remote values and attribution. A test adjusts the
 * configuration file if it needs to, creates the host, then drives it through engine broadcasts,
 * frames or directly invoked events. Two answers are held back: ReleasePlatform delivers the
 * platform's readiness, and service.Release completes the registration of defaults. Work queued
 * for the main thread shows only after a later Frame, so the order of releases and frames is part
 * of what is checked.
 */
#include "game/app/host/HostFixture.h"
#include "game/app/managers/AdManager.h"
#include "game/app/managers/AnalyticsAgents.h"
#include "game/app/managers/AnalyticsManager.h"
#include "game/app/managers/SelkanGameService.h"
#include "game/monetization/config/RemoteConfigsManager.h"

#include <typeinfo>

using Selkan::GameOps::SelkanApp;
using HostTest = hosttest::HostFixture;

TEST_F(HostTest, SecondHostLogsAndLeavesTheFirstInCharge) {
  SelkanApp* first = CreateHost();
  EXPECT_EQ(SelkanApp::Instance(), first);
  SelkanApp* second = CreateHost("SelkanApp2");
  EXPECT_TRUE(Logged("Selkan instance is already created!"));
  EXPECT_EQ(SelkanApp::Instance(), first);
  EXPECT_EQ(second->AnalyticsManager(), nullptr);  // the second stays inert

  // The second host is called directly, not through a broadcast, so a count of zero shows that its
  // own handler ignores the pause.
  int events = 0;
  second->OnAppPaused.Subscribe([&](bool) { ++events; });
  second->OnApplicationPause(true);
  EXPECT_EQ(events, 0);

  // Destruction gets a frame to finish. Instance is then null although the second host still
  // exists: it is not promoted in the first one's place.
  first->GetNode()->Destroy();
  Frame();
  EXPECT_EQ(SelkanApp::Instance(), nullptr);
}

TEST_F(HostTest, PauseAndFocusRaiseOnceAndTheForegroundRegistersAgain) {
  SelkanApp* app = CreateHost();
  std::vector<bool> raised;
  app->SubscribeAppPause([&](bool paused) { raised.push_back(paused); });
  // Creating the host already registers once, so the 2 expected at the end means one further call.
  EXPECT_EQ(app->GameService()->RegisterCalls(), 1);

  // Three broadcasts make one change: losing focus enters the paused state, and both pauses find
  // it already set.
  engine::SceneSystem::BroadcastFocus(false);
  engine::SceneSystem::BroadcastPause(true);
  engine::SceneSystem::BroadcastPause(true);
  EXPECT_EQ(raised, std::vector<bool>{true});
  EXPECT_TRUE(app->IsAppPaused());
  EXPECT_EQ(app->GameService()->RegisterCalls(), 1);

  // The resume leaves the paused state and regaining focus adds nothing, so the list gains a
  // single false and registration goes from 1 to 2.
  engine::SceneSystem::BroadcastPause(false);
  engine::SceneSystem::BroadcastFocus(true);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_FALSE(app->IsAppPaused());
  EXPECT_EQ(app->GameService()->RegisterCalls(), 2);

  int quits = 0;
  app->SubscribeAppQuit([&] { ++quits; });
  engine::SceneSystem::BroadcastQuit();
  EXPECT_EQ(quits, 1);
}

TEST_F(HostTest, AgentsAreRegisteredOnceInOrderOnTheFirstSdkReport) {
  SelkanApp* app = CreateHost();
  auto& agents = app->AnalyticsManager()->Agents();
  EXPECT_TRUE(agents.empty());
  // The event is raised twice on purpose: a second registration would leave six agents instead of
  // three.
  app->AdManager()->OnAdManagerInitialized.Invoke();
  app->AdManager()->OnAdManagerInitialized.Invoke();
  ASSERT_EQ(agents.size(), 3u);
  EXPECT_NE(dynamic_cast<Selkan::GameOps::AdjustAnalyticsAgent*>(agents[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<Selkan::GameOps::FirebaseAnalyticsAgent*>(agents[1].get()), nullptr);
  auto* flurry = dynamic_cast<Selkan::GameOps::FlurryAnalyticsAgent*>(agents[2].get());
  ASSERT_NE(flurry, nullptr);
  EXPECT_FALSE(flurry->Disabled());  // API level 30
  // The configured list "a;;b" is split at the semicolons and its empty middle entry is dropped.
  EXPECT_EQ(app->AdManager()->TestDevices(), (std::vector<std::string>{"a", "b"}));
}

// The file must be rewritten before CreateHost, because SetUp has already written one with both
// switches on.
TEST_F(HostTest, WithoutTheSecondServiceAndOnAnOldSystem) {
  WriteConfigs(hosttest::TestConfigs(false, false));
  SelkanApp* app = CreateHost();
  app->AdManager()->OnAdManagerInitialized.Invoke();
  EXPECT_EQ(app->AnalyticsManager()->Agents().size(), 2u);

  // The frame-rate counter is off: nothing is measured or raised even at 10 fps.
  int perfEvents = 0;
  app->SubscribeAppPerfChanged([&](bool) { ++perfEvents; });
  // Steps of 100000 microseconds are 10 fps, and 30 of them cover 2.9 seconds, well past the
  // configured interval of one second.
  for (int i = 0; i < 30; ++i) engine::RunFrame(i * 100000);
  EXPECT_EQ(app->AverageFPS(), 0);
  EXPECT_EQ(perfEvents, 0);
}

TEST_F(HostTest, FrameRateCounterRaisesLowPerformanceAtFortySeven) {
  SelkanApp* app = CreateHost();
  std::vector<bool> perf;
  app->SubscribeAppPerfChanged([&](bool low) { perf.push_back(low); });
  // Frames of 1/47 s in integer microseconds, for a bit over two seconds.
  for (int64_t i = 0; i < 100; ++i) engine::RunFrame(i * 1000000 / 47);
  EXPECT_EQ(app->AverageFPS(), 47);
  // The run is long enough for a second slow interval, but staying slow is no change, so one entry
  // is expected.
  EXPECT_EQ(perf, std::vector<bool>{true});
}

TEST_F(HostTest, ReadinessRegistersDefaultsThenInitialisesTheDriverAndTheReportStartsTheFetch) {
  SelkanApp* app = CreateHost();
  Frame();
  Frame();
  EXPECT_FALSE(app->IsFirebaseReady());
  EXPECT_TRUE(service.defaults.empty());

  // Both the waiting coroutine and the report start before the platform has answered, so neither
  // can rely on readiness being there already.
  bool callbackRan = false;
  app->StartCoroutine(app->WaitForFirebaseReady([&] { callbackRan = true; }));
  app->AnalyticsManager()->ForceStartReportUserProperties();

  // The held callbacks run inside this call, so readiness is visible at once, while the coroutine
  // needs the next frame to resume.
  ReleasePlatform();
  EXPECT_TRUE(app->IsFirebaseReady());
  Frame();
  EXPECT_TRUE(callbackRan);
  EXPECT_EQ(platform.CollectionEnabled(), true);
  EXPECT_EQ(platform.LogLevel(), platform::analytics::PlatformLogLevel::Warning);
  EXPECT_EQ(service.defaults.size(), 6u);
  EXPECT_EQ(service.defaults.at("max_banner_ad_id"), "banner1");
  EXPECT_EQ(service.defaults.at("use_adaptive_banner"), "true");
  EXPECT_EQ(service.defaults.at("performance_monitor"), "false");
  // Handing over the defaults is not enough: the driver counts as initialised only after the
  // service confirms them.
  EXPECT_FALSE(app->RemoteConfigsManager()->IsInitialized());

  service.Release();  // the defaults are registered
  Frame();            // the continuation runs on the main thread
  EXPECT_TRUE(app->RemoteConfigsManager()->IsInitialized());
  Frame();
  Frame();
  EXPECT_GE(service.fetches, 1);  // the report ended and the first fetch started
}

TEST_F(HostTest, FetchedValuesReachTheAdManagerWithFallbacks) {
  SelkanApp* app = CreateHost();
  int updates = 0;
  app->OnRemoteConfigsUpdated.Subscribe([&] { ++updates; });
  service.values = {{"max_banner_ad_id", ""}, {"max_interstitial_ad_id", "inter2"}, {"use_adaptive_banner", "maybe"}};
  // Called directly, with no fetch and no platform answer, so the test covers only how the values
  // are applied.
  app->ShouldApplyFetchedConfigs();
  EXPECT_EQ(app->AdManager()->BannerAdId(), "banner1");  // empty falls back to the build's id
  EXPECT_EQ(app->AdManager()->InterstitialAdId(), "inter2");
  EXPECT_TRUE(app->AdManager()->IsUsingAdaptiveBanner());  // unreadable falls back to the build's switch
  // Three values are applied but listeners are told once.
  EXPECT_EQ(updates, 1);
}

TEST_F(HostTest, RegistrationResultsAndAttribution) {
  SelkanApp* app = CreateHost();
  app->GameService()->OnRegisterSuccessEvent.Invoke("user-7");
  Frame();
  EXPECT_EQ(platform.UserId(), "");  // waits for the platform
  ReleasePlatform();
  Frame();
  EXPECT_EQ(platform.UserId(), "user-7");

  struct Case {
    const char* tracker;
    const char* network;
    const char* expected;
  };
  for (const Case& c : {Case{"Organic", "Unattributed", "Organic"}, Case{"spring_ad", "AdNet", "AdNet"}}) {
    // Read anew in each round, since the second case starts from the "Organic" left by the first
    // and must still show it until the frame runs.
    const std::string before = app->AnalyticsManager()->MediaSource();
    app->OnAttributionChanged({c.tracker, c.network, "attribution"});
    EXPECT_EQ(app->AnalyticsManager()->MediaSource(), before);  // handled on the main thread
    Frame();
    EXPECT_EQ(app->AnalyticsManager()->MediaSource(), c.expected);
  }
  EXPECT_TRUE(Logged("Adjust Attribution changed: attribution"));
}
