/*
 * Runs the game's start-up sequence frame by frame against services that answer from fields and
 * record the calls made to them. Two routines run side by side: initGame does the setting up, and
 * waitForInit leads on to the first screen. The tests change the answers, run frames until that
 * screen is requested, and then check the order of the calls, the number of polls before a slow
 * service is given up on, and what was credited or opened. The waits are bounded, so start-up must
 * reach the first screen even when nothing ever becomes ready.
 */
#include "engine/scene/FrameTestSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/screens/entrance/StartupSequence.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using Scenes::FirstScreen;
using Scenes::PackageCredit;

namespace {

// Answers the start-up's questions from fields and records every call in order.
class RecordingServices : public Scenes::StartupServices {
 public:
  // The defaults describe the slow case: the platform is ready, but neither the config fetch nor
  // the adverts SDK ever completes, so both waits run to their limit unless a test changes that.
  bool firebaseReady = true;
  bool fetchCompleted = false;
  bool adsInitialized = false;
  bool playedTutorial = false;
  bool showAds = true;
  int coins = 0;
  int rotates = 0;
  std::vector<std::string> calls;
  // A set of times and not a counter, so asking twice within one frame counts as one poll.
  std::set<double> fetchPollTimes;
  std::set<double> adsPollTimes;
  // Kept instead of called, so the test decides when the screen counts as shown.
  std::function<void()> shownCallback;
  std::optional<FirstScreen> opened;
  bool loadingShown = true;

  engine::Routine RunGameManagerInit() override {
    calls.push_back("GameManager.Init");
    // Suspends for one frame, which makes the sequence really wait for this step instead of
    // finding it done at once.
    co_await engine::NextFrame{};
  }
  std::chrono::system_clock::time_point TimeFirstLaunchGame() override { return {}; }
  bool HasPlayTutorial() override { return playedTutorial; }
  bool DidSignInSuccess() override { return true; }
  bool ShouldShowAds() override { return showAds; }
  // Knows a single package; another id gives no credit, as for one that has left the catalogue.
  std::optional<PackageCredit> GetPackageData(const std::string& id) override {
    if (id == "coin_pack_1") return PackageCredit{500, 2};
    return std::nullopt;
  }
  void AddCoin(int c) override { coins += c; }
  void AddRotateCount(int r) override { rotates += r; }
  void CreateHost() override { calls.push_back("CreateHost"); }
  bool IsFirebaseReady() override { return firebaseReady; }
  bool IsInitManual() override { return true; }
  void ForceStartReportUserProperties() override { calls.push_back("ForceStartReportUserProperties"); }
  bool IsFirstFetchCompleted() override {
    fetchPollTimes.insert(engine::Time::Now());
    return fetchCompleted;
  }
  void CheckApplyLastFetchedConfigs() override { calls.push_back("CheckApplyLastFetchedConfigs"); }
  void InitMAXSDK() override { calls.push_back("InitMAXSDK"); }
  bool IsMobileAdsInitialized() override {
    adsPollTimes.insert(engine::Time::Now());
    return adsInitialized;
  }
  void UpdateValuesFromRemoteConfig(bool) override { calls.push_back("UpdateValuesFromRemoteConfig"); }
  void RequestStartupAds() override { calls.push_back("RequestStartupAds"); }
  void AppLaunch() override { calls.push_back("AppLaunch"); }
  void FindCountryByApi() override { calls.push_back("FindCountryByApi"); }
  void InitAudio() override { calls.push_back("InitAudio"); }
  void AuthenticateGameServices() override { calls.push_back("Authenticate"); }
  void InitIAP() override { calls.push_back("InitIAP"); }
  void LoginCloud() override { calls.push_back("LoginCloud"); }
  std::string RunningVersion() override { return "3.1.0"; }
  void ShowLoading(bool show) override { loadingShown = show; }
  void OpenFirstScreen(FirstScreen screen, std::function<void()> onShown) override {
    calls.push_back(screen == FirstScreen::Gameplay ? "Open Gameplay" : "Open Tutorial");
    opened = screen;
    shownCallback = std::move(onShown);
  }
};

class StartupTest : public enginetest::EngineFixture {
 protected:
  // The engine is set up before the preferences are touched, and TearDown goes the other way
  // round.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    engine::PlayerPrefs::DeleteAll();
    EngineFixture::TearDown();
  }
  // Runs both routines until the first screen is asked for (or a time limit of 30 s).
  void RunStartup() {
    engine::RoutineRunner& runner = engine::Routines::Global();
    runner.Start(sequence.initGame());
    runner.Start(sequence.waitForInit());
    // The frame limit makes a start-up that hangs fail in the checks that follow instead of
    // blocking the test run.
    for (int i = 0; i < 30 * 60 && !sequence.FirstScreenRequested(); ++i) Frame();
  }
  size_t indexOf(const std::string& call) const {
    // Gives the position of the first such call, or the length of the list if it was not made.
    return static_cast<size_t>(std::find(services.calls.begin(), services.calls.end(), call) - services.calls.begin());
  }

  // Must stay above the sequence, which is handed a reference to it and is therefore built after
  // it and destroyed before it.
  RecordingServices services;
  Scenes::StartupSequence sequence{services};
};

}  // namespace

TEST_F(StartupTest, SlowFetchWaits41PollsThenAppliesAndTheSlowSdk31Polls) {
  RunStartup();
  ASSERT_TRUE(sequence.IsInitFinish());
  // The first recorded time is the check made on entering the wait, so 42 times mean 41 polls
  // after it. If nothing was recorded, the unsigned subtraction wraps to a huge number and the
  // check fails.
  EXPECT_EQ(services.fetchPollTimes.size() - 1, 41u);
  EXPECT_EQ(services.adsPollTimes.size() - 1, 31u);
  // The fetch wait ends with an apply, just before the SDK starts.
  EXPECT_EQ(indexOf("CheckApplyLastFetchedConfigs") + 1, indexOf("InitMAXSDK"));
  EXPECT_LT(indexOf("GameManager.Init"), indexOf("CreateHost"));
  EXPECT_LT(indexOf("CreateHost"), indexOf("ForceStartReportUserProperties"));
  EXPECT_LT(indexOf("ForceStartReportUserProperties"), indexOf("InitMAXSDK"));
}

// When the answer is already there, a single check is enough and no time is spent waiting. The
// apply before the SDK belongs to a wait that had to be made, so here it is left out.
TEST_F(StartupTest, FetchAlreadyCompleteSkipsTheApplyBeforeTheSdk) {
  services.fetchCompleted = true;
  services.adsInitialized = true;
  RunStartup();
  EXPECT_EQ(services.fetchPollTimes.size(), 1u);
  EXPECT_EQ(services.adsPollTimes.size(), 1u);
  // The only apply is the one at the end of the start-up.
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "CheckApplyLastFetchedConfigs"), 1);
  EXPECT_GT(indexOf("CheckApplyLastFetchedConfigs"), indexOf("AppLaunch"));
}

// Having played the tutorial decides the first screen, and the cloud login and sign-in follow the
// same answer. Start-up adverts need that and adverts still being shown, so a player who bought
// their removal gets the login without the adverts. The loading overlay must stay until the screen
// reports that it is shown, not merely until it is requested.
TEST_F(StartupTest, FirstScreenFollowsTheTutorialAndTheOverlayWaitsForIt) {
  struct Case {
    bool playedTutorial;
    bool showAds;
    FirstScreen screen;
    bool adsRequested;
    bool cloudLogin;
  };
  const std::vector<Case> cases = {
      {false, true, FirstScreen::Tutorial, false, false},
      {true, true, FirstScreen::Gameplay, true, true},
      {true, false, FirstScreen::Gameplay, false, true},  // bought the removal of adverts
  };
  for (const Case& c : cases) {
    // Each case starts from a reset engine with services and a sequence of its own, so recorded
    // calls do not carry over from the case before.
    ResetEngine();
    RecordingServices s;
    s.fetchCompleted = s.adsInitialized = true;
    s.playedTutorial = c.playedTutorial;
    s.showAds = c.showAds;
    Scenes::StartupSequence seq(s);
    engine::Routines::Global().Start(seq.initGame());
    engine::Routines::Global().Start(seq.waitForInit());
    // 600 frames are enough here, since both waits are answered at the first check.
    for (int i = 0; i < 600 && !seq.FirstScreenRequested(); ++i) Frame();
    ASSERT_EQ(s.opened, c.screen);
    auto has = [&](const char* call) { return std::count(s.calls.begin(), s.calls.end(), call) > 0; };
    EXPECT_EQ(has("RequestStartupAds"), c.adsRequested);
    EXPECT_EQ(has("LoginCloud"), c.cloudLogin);
    EXPECT_EQ(has("Authenticate"), c.playedTutorial);
    EXPECT_TRUE(has("InitIAP"));
    // Still covered after the screen was asked for; uncovered when it is shown.
    Frame();
    EXPECT_TRUE(s.loadingShown);
    ASSERT_TRUE(s.shownCallback);
    // Plays the part of the screen reporting that it is visible, which is what lifts the overlay.
    s.shownCallback();
    EXPECT_FALSE(s.loadingShown);
  }
}

// Without the platform the fetch wait is skipped as a whole, with a log line. The adverts SDK does
// not depend on it, so its wait still runs to the usual 31 polls.
TEST_F(StartupTest, PlatformNeverReadyStillReachesTheFirstScreen) {
  services.firebaseReady = false;
  RunStartup();
  EXPECT_TRUE(sequence.FirstScreenRequested());
  EXPECT_TRUE(Logged("Analytics platform not ready"));
  EXPECT_TRUE(services.fetchPollTimes.empty());  // no fetch can complete without the platform
  EXPECT_EQ(services.adsPollTimes.size() - 1, 31u);
}

// The stored package id marks a purchase that was paid for but not credited. Start-up credits it
// and clears the marker, so a second recovery finds nothing and the coins stay at 500.
TEST_F(StartupTest, InterruptedPurchaseIsCreditedOnce) {
  engine::PlayerPrefs::SetString(Scenes::kUnclaimIapPackageKey, "coin_pack_1");
  services.fetchCompleted = services.adsInitialized = true;
  RunStartup();
  EXPECT_EQ(services.coins, 500);
  EXPECT_EQ(services.rotates, 2);
  // The fallback "x" would come back if the key were gone, so this also shows that the marker is
  // overwritten and not deleted.
  EXPECT_EQ(engine::PlayerPrefs::GetString(Scenes::kUnclaimIapPackageKey, "x"), "");
  EXPECT_FALSE(Scenes::recoverUnclaimedPurchase(services));
  EXPECT_EQ(services.coins, 500);

  // An id the catalogue does not know clears the marker and credits nothing.
  engine::PlayerPrefs::SetString(Scenes::kUnclaimIapPackageKey, "gone_pack");
  EXPECT_FALSE(Scenes::recoverUnclaimedPurchase(services));
  EXPECT_EQ(engine::PlayerPrefs::GetString(Scenes::kUnclaimIapPackageKey, "x"), "");
  EXPECT_EQ(services.coins, 500);
}
