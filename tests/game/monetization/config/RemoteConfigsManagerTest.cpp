/*
 * Steps the fetch loop of RemoteConfigsManager by hand. Run hands the loop to the fake host, which
 * calls it immediately and then once per Frame; a fetch stays in flight until the fake service's
 * Release delivers the answer, and the resulting status decides how long the loop waits before it
 * fetches again. Two clocks owned by the fixture stand in for real time, so hour-long waits pass
 * at once. Initialize and CheckApplyLastFetchedConfigs are covered beside this, as they decide
 * when the host is told to apply values. The last test swaps the fake service for the real HTTP
 * client.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/PlayerPrefs.h"
#include "game/monetization/config/FakeRemoteConfigService.h"
#include "game/monetization/config/LogCapture.h"
#include "game/monetization/config/RemoteConfigsManager.h"
#include "platform/http/LoopbackServer.h"
#include "platform/remoteconfig/RemoteConfigClient.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using platform::remoteconfig::FetchFailureReason;
using platform::remoteconfig::LastFetchStatus;
using Selkan::GameOps::RemoteConfigsManager;
using Selkan::GameOps::RemoteConfigsStatus;
using Outcome = testutil::FakeRemoteConfigService::Outcome;

namespace {

// A host whose frames the test steps by hand.
class FakeHost : public Selkan::GameOps::IRemoteConfigsHost {
 public:
  // The host keeps a copy of the step for later frames. A step returns nothing, so the host cannot
  // tell that a loop is over and goes on calling it; the loop itself must cope with that.
  void StartCoroutine(std::function<void()> step) override {
    steps.push_back(step);
    step();  // a routine runs at once to its first wait
  }
  bool IsFirebaseReady() const override { return ready; }
  void ShouldApplyFetchedConfigs() override { ++applied; }

  std::vector<std::function<void()>> steps;
  // Cleared by a test to hold back the applying of values while the platform is not ready.
  bool ready = true;
  // Counts the requests to apply values, so a test can tell applied once from applied twice.
  int applied = 0;
};

// Owns the host, service and clocks that a manager refers to. Managers are locals of the test body
// and are destroyed before these members.
class RemoteConfigsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefsFile = fs::temp_directory_path() /
                ("mosaro_rcs_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    fs::remove(prefsFile);
    PlayerPrefs::Open(prefsFile);
  }
  void TearDown() override {
    PlayerPrefs::Open({});
    fs::remove(prefsFile);
  }

  // Builds a manager with a cache time of 3600 s and a retry wait of 60 s, the numbers the waiting
  // tests count against. The clocks capture the fixture, so the manager sees each change of
  // frameTime and unixTime.
  std::unique_ptr<RemoteConfigsManager> Make(platform::remoteconfig::IRemoteConfigService* s = nullptr) {
    return std::make_unique<RemoteConfigsManager>(
        3600, 60, &host, s != nullptr ? s : &service,
        Selkan::GameOps::RemoteConfigsClocks{[this] { return frameTime; }, [this] { return unixTime; }});
  }

  // Advances both clocks and runs one frame of every loop.
  void Frame(double seconds = 1.0 / 60) {
    frameTime += seconds;
    // Derived from the running total instead of being added up per frame, since the fraction of a
    // short frame would be lost in an integer. At a frameTime of 0.5 it still shows the start
    // second, at 1.0 one more.
    unixTime = 1'700'000'000 + static_cast<int64_t>(frameTime);
    // A step must not start another coroutine from here, because StartCoroutine appends to the
    // vector this loop is walking.
    for (auto& step : host.steps) step();
  }
  // Runs frames until the given time has passed.
  void RunFor(double seconds) {
    // The end is fixed before the first frame. Frames last half a second, so the run can overshoot
    // by less than that.
    const double end = frameTime + seconds;
    while (frameTime < end) Frame(0.5);
  }

  fs::path prefsFile;
  FakeHost host;
  testutil::FakeRemoteConfigService service;
  double frameTime = 0;
  int64_t unixTime = 1'700'000'000;
};

// Without a marker from an earlier run, Initialize has the host apply the defaults and activates
// nothing. Neither the second Initialize nor the later check applies them again.
TEST_F(RemoteConfigsManagerTest, FreshInstallAppliesTheDefaultsOnce) {
  testutil::LogCapture log;
  auto m = Make();
  EXPECT_FALSE(m->IsRemoteConfigsExisted());
  m->Initialize();
  m->Initialize();
  EXPECT_TRUE(m->IsInitialized());
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                      "[RemoteConfigs] No remote configs existed - Let apply default configs!"));
  EXPECT_EQ(host.applied, 1);
  EXPECT_EQ(service.activations, 0);
  m->CheckApplyLastFetchedConfigs();
  EXPECT_EQ(host.applied, 1);
}

// The marker tells the manager that an earlier run fetched values. Activating them does not wait
// for the platform but applying does, so the apply stays pending until a check finds the host
// ready, and the second check finds nothing left to do.
TEST_F(RemoteConfigsManagerTest, EarlierFetchIsActivatedAndAppliedOnceThePlatformIsReady) {
  PlayerPrefs::SetInt("REMOTE_CONFIGS_EXISTED", 1);
  host.ready = false;
  testutil::LogCapture log;
  auto m = Make();
  ASSERT_TRUE(m->IsRemoteConfigsExisted());
  m->Initialize();
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "[RemoteConfigs] Active last fetched configs!"));
  EXPECT_EQ(service.activations, 1);
  EXPECT_EQ(host.applied, 0);  // not ready yet
  host.ready = true;
  m->CheckApplyLastFetchedConfigs();
  m->CheckApplyLastFetchedConfigs();
  EXPECT_EQ(host.applied, 1);
  EXPECT_TRUE(log.Has("[RemoteConfigs] Apply last fetched remote configs!"));
}

TEST_F(RemoteConfigsManagerTest, SuccessWaitsForTheCacheToExpire) {
  testutil::LogCapture log;
  auto m = Make();
  m->Initialize();
  // Initialize has already applied the defaults, so the success is measured as one apply more than
  // this.
  const int appliedBefore = host.applied;
  m->Run();
  EXPECT_EQ(m->Status(), RemoteConfigsStatus::Fetching);
  EXPECT_EQ(service.fetches, 1);
  EXPECT_EQ(service.expirations.at(0), 3600);
  EXPECT_EQ(m->LastFetchTimeStamp(), unixTime);
  EXPECT_TRUE(log.Has("[RemoteConfigs] FetchRemotConfigsAsync"));
  // A frame with the fetch still in flight must neither complete it nor start another.
  Frame();
  EXPECT_FALSE(m->IsFirstFetchCompleted());
  service.Release();
  EXPECT_TRUE(m->IsFirstFetchCompleted());
  EXPECT_TRUE(m->IsFirstFetchSuccessful());
  EXPECT_EQ(m->Status(), RemoteConfigsStatus::FetchedSuccess);
  EXPECT_EQ(m->LastSuccessfulFetchTimeStamp(), unixTime);
  EXPECT_EQ(service.activations, 1);
  EXPECT_EQ(host.applied, appliedBefore + 1);
  EXPECT_TRUE(log.Has("[RemoteConfigs] FetchRemoteConfigsComplete => ActivateAsync!"));
  EXPECT_TRUE(m->IsRemoteConfigsExisted());
  // Read through a separate store on the same file, which shows the marker was written and not
  // just set in memory.
  EXPECT_EQ(engine::KeyValueStore(prefsFile).GetInt("REMOTE_CONFIGS_EXISTED"), 1);  // saved at once
  Frame();
  EXPECT_TRUE(log.Has("[RemoteConfigs] Waiting for cached expired: 3600s"));
  // About 3590 s after the answer the 3600 s cache still holds; the 20 s that follow carry the
  // clock past it, and the loop fetches again.
  RunFor(3590);
  EXPECT_EQ(service.fetches, 1);
  EXPECT_EQ(m->Status(), RemoteConfigsStatus::FetchedSuccess);
  RunFor(20);
  EXPECT_EQ(service.fetches, 2);
  EXPECT_EQ(m->Status(), RemoteConfigsStatus::Fetching);
}

// A plain error waits the 60 s retry time and a throttled fetch waits 1800 s. The last case
// reports Success on a task that did not complete, and it must be treated as a failure with the 60
// s wait. A failed fetch still completes the first fetch, but leaves no marker that configs exist.
TEST_F(RemoteConfigsManagerTest, FailuresWaitTheRetryOrTheThrottleTime) {
  const struct {
    Outcome outcome;
    int64_t wait;
    const char* log;
  } cases[] = {
      {{LastFetchStatus::Failure, FetchFailureReason::Error, true},
       60,
       "[RemoteConfigs] FetchRemoteConfigs failed with reason: Error"},
      {{LastFetchStatus::Failure, FetchFailureReason::Throttled, true},
       1800,
       "[RemoteConfigs] FetchRemoteConfigs failed with reason: Throttled"},
      {{LastFetchStatus::Success, FetchFailureReason::Invalid, false}, 60, nullptr},  // task did not complete
  };
  for (const auto& c : cases) {
    testutil::FakeRemoteConfigService s;
    s.outcomes = {c.outcome};
    // Drops the loop of the previous case, whose manager is gone, so Frame drives just the current
    // one.
    host.steps.clear();
    testutil::LogCapture log;
    auto m = Make(&s);
    m->Run();
    s.Release();
    EXPECT_TRUE(m->IsFirstFetchCompleted());
    EXPECT_FALSE(m->IsFirstFetchSuccessful());
    EXPECT_EQ(m->Status(), RemoteConfigsStatus::ShouldFetch);
    EXPECT_EQ(m->ShouldWaitForNextFetchTime(), unixTime + c.wait);
    if (c.log != nullptr) {
      EXPECT_TRUE(log.Has(c.log)) << c.log;
    }
    Frame();
    EXPECT_TRUE(log.HasPrefix("[RemoteConfigs] Waiting for next fetch time: ")) << c.wait;
    // Stops 2 s short of the wait and then runs 3 s more, for example 58 s and 61 s. The margins
    // absorb the whole-second clock and the half-second frames.
    RunFor(static_cast<double>(c.wait) - 2);
    EXPECT_EQ(s.fetches, 1) << c.wait;
    RunFor(3);
    EXPECT_EQ(s.fetches, 2) << c.wait;
    EXPECT_FALSE(m->IsRemoteConfigsExisted());
  }
}

// Pending is neither success nor failure, so the status stays Fetching and no wait is set. The
// 10000 s run is longer than the cache, retry and throttle times, so none of them is quietly
// counting.
TEST_F(RemoteConfigsManagerTest, PendingStatusLeavesTheLoopIdle) {
  service.outcomes = {{LastFetchStatus::Pending, FetchFailureReason::Invalid, true}};
  testutil::LogCapture log;
  auto m = Make();
  m->Run();
  service.Release();
  EXPECT_TRUE(log.Has("[RemoteConfigs] Fetch status: Pending (Invalid)"));
  EXPECT_EQ(m->Status(), RemoteConfigsStatus::Fetching);
  RunFor(10000);
  EXPECT_EQ(service.fetches, 1);
}

// Each Run registers a loop of its own, but they share the manager's status, so the second sees
// Fetching and does not send a second request.
TEST_F(RemoteConfigsManagerTest, EveryRunAddsALoopOnTheSameStatus) {
  auto m = Make();
  m->Run();
  m->Run();  // the second loop finds a fetch in flight
  EXPECT_EQ(host.steps.size(), 2u);
  EXPECT_EQ(service.fetches, 1);
  service.Release();
  Frame();
  EXPECT_EQ(m->Status(), RemoteConfigsStatus::FetchedSuccess);
}

// The manager is destroyed with a fetch in flight and its loop still held by the host. Both the
// late answer and the next frame must notice that and do nothing.
TEST_F(RemoteConfigsManagerTest, LoopsStopWhenTheManagerIsGone) {
  auto m = Make();
  m->Run();
  m.reset();
  service.Release();  // a late answer finds nobody
  Frame();
  EXPECT_EQ(service.fetches, 1);
}

TEST_F(RemoteConfigsManagerTest, SilentServerIsAFailedFetchWithinTheTimeOut) {
  testutil::LoopbackServer silent([](const testutil::SeenRequest&) {
    return testutil::CannedAnswer{200, "", true};
  });
  testutil::TestQueue queue;
  platform::remoteconfig::RemoteConfigSettings settings;
  settings.source = silent.Url("/remote_config");
  // Runs in real time, unlike the fixture's clocks, so it is kept short; the 3 s limit below is
  // ten times as long.
  settings.timeoutSeconds = 0.3;
  platform::remoteconfig::RemoteConfigClient client(settings, queue.Delivery());
  testutil::LogCapture log;
  auto m = Make(&client);
  m->Run();
  // The client hands its answer to the queue, so the manager hears of the failure while the queue
  // is being run here. No Frame is called, so unixTime stands still and the retry time is exactly
  // 60 s later.
  ASSERT_TRUE(queue.RunUntil([&] { return m->IsFirstFetchCompleted(); }, std::chrono::seconds(3)));
  EXPECT_FALSE(m->IsFirstFetchSuccessful());
  EXPECT_EQ(m->Status(), RemoteConfigsStatus::ShouldFetch);
  EXPECT_EQ(m->ShouldWaitForNextFetchTime(), unixTime + 60);
  EXPECT_TRUE(log.Has("[RemoteConfigs] FetchRemoteConfigs failed with reason: Error"));
}

}  // namespace
