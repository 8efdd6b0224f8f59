/*
 * Runs RemoteConfigManager against a fake config service and a real preferences file on disk.
 * Values come in three layers: those set at creation, those Init reloads from the stored
 * preferences, and those UpdateValuesFromRemoteConfig reads from the service and writes back to
 * the store. The tests follow a value through these layers, with a missing key, a bad value and a
 * second run as the edge cases, and then check the yes-or-no questions about adverts and cross
 * promotion that build on the results. PlayerPrefs is one store shared by the whole process, so
 * the fixture has to open it on a test's own file before a manager is used.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/monetization/config/ConfigDate.h"
#include "game/monetization/config/FakeRemoteConfigService.h"
#include "game/monetization/config/LogCapture.h"
#include "game/monetization/config/RemoteConfigManager.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using Util::RemoteConfigManager;
using Util::UtcMidnight;

namespace {

// Hooks with only one call installed.
template <typename F>
RemoteConfigManager::Hooks With(F RemoteConfigManager::Hooks::*hook, F function) {
  // The hooks that are not named stay empty, so a test also shows that the manager copes without
  // them. F is deduced from both arguments, which is why callers wrap their lambda in the exact
  // std::function type; a bare lambda would give two conflicting deductions and not compile.
  RemoteConfigManager::Hooks hooks;
  hooks.*hook = std::move(function);
  return hooks;
}

// Gives a test its own directory, an emptied preference store and a fake service. Managers are
// locals of the test body, so the service they point to outlives them.
class RemoteConfigManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory carries the test's name, so tests that run side by side in separate processes
    // do not write to each other's settings file.
    dir = fs::temp_directory_path() /
          ("mosaro_rcm_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted earlier run may have left, since TearDown would not have run then.
    fs::remove_all(dir);
    fs::create_directories(dir);
    PlayerPrefs::Open(dir / "prefs.json");
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    // Moves the shared store off this file before the directory under it is deleted.
    PlayerPrefs::Open({});
    fs::remove_all(dir);
  }
  // Whether the settings file on disk holds a key (what survives the run).
  bool SavedOnDisk(const std::string& key) const {
    // Reads the file through a second store, so a value that was set in memory but not yet saved
    // does not count.
    return engine::KeyValueStore(dir / "prefs.json").HasKey(key);
  }

  fs::path dir;
  testutil::FakeRemoteConfigService service;
};

// Pins the values a manager has before Init or any update. They matter on their own because some
// differ from what a reload gives: the starter pack is on here and off after Init on an empty
// store.
TEST_F(RemoteConfigManagerTest, CreationValues) {
  RemoteConfigManager m;
  EXPECT_EQ(RemoteConfigManager::Instance(), &m);
  EXPECT_FALSE(m.HasLBlock);
  EXPECT_EQ(m.RewardedAdId.size(), 16u);
  EXPECT_EQ(m.InterstitialIdForAppLaunch.size(), 16u);
  EXPECT_EQ(m.MinimizedDurationToShowInterstitial, 5);
  EXPECT_EQ(m.InterstitialRefreshRateWifi, 60);
  EXPECT_EQ(m.InterstitialRefreshRateNoWifi, 90);
  EXPECT_EQ(m.IAPPromotionEndDate, UtcMidnight(2000, 1, 2));
  EXPECT_EQ(m.ScoreToShowXPromo, 800);
  EXPECT_FALSE(m.XPromoURL.empty());
  EXPECT_EQ(m.ShowInterAfterXGames, 3);
  EXPECT_TRUE(m.EnableStarterPack);
  EXPECT_EQ(m.StarterPackType, 1);
  EXPECT_FALSE(m.EnableBundleHelperClassic);
  EXPECT_TRUE(m.EnableBundleHelperRotate);
  EXPECT_EQ(m.ApplaunchConfig.CountToShowAppOpenAd, 2);
  EXPECT_EQ(m.ApplaunchConfig.MinimizedDurationToShowAppOpenAd, 10);
  EXPECT_EQ(m.ApplaunchConfig.GamesToShowAppOpenAd, 3);
  EXPECT_EQ(m.TournamentConfig->Id, 0);
  EXPECT_FALSE(m.didUpdateValuesFromRemoteConfig);
  RemoteConfigManager second;  // a second object stays out of the way
  EXPECT_EQ(RemoteConfigManager::Instance(), &m);
}

// Init on an empty store does not simply keep the creation values. Some fields drop to a fixed
// reload fallback, such as the promotion date going from 2 January 2000 to 2 January 1970, while
// others, such as ShowInterAfterXGames, stay as they were.
TEST_F(RemoteConfigManagerTest, FreshInstallReloadsTheFixedFallbacks) {
  RemoteConfigManager m;
  m.Init();
  EXPECT_FALSE(m.EnableStarterPack);  // true at creation, false once reloaded
  EXPECT_EQ(m.StarterPackType, 1);
  EXPECT_TRUE(m.EnableBundleHelperClassic);
  EXPECT_FALSE(m.EnableBundleHelperRotate);
  EXPECT_EQ(m.IAPPromotionEndDate, UtcMidnight(1970, 1, 2));
  EXPECT_EQ(m.ShowInterAfterXGames, 3);  // keeps its creation value
  EXPECT_EQ(m.TournamentConfig->Id, 0);
}

// Follows one set of values from the service into the fields, the hook and the file, then into a
// second manager that has no service and so can learn them from the store alone.
TEST_F(RemoteConfigManagerTest, UpdateWritesThroughAndTheNextRunReloadsIt) {
  service.values = {{"has_L_block", "true"},
                    {"banner_border_height", "44"},
                    {"show_inter_after_x_games", "5"},
                    {"enable_starter_pack", "true"},
                    {"starter_pack_type", "2"},
                    {"xpromo_url", "https://example.org/game"},
                    {"iap_promotion_enddate", "20240131"},
                    {"tournament_config", R"({"id": 9, "start_date": "20240101", "end_date": "20240107"})"},
                    {"show_app_open_ad", "true"},
                    {"show_internal_user_id", "true"}};
  // Starts at -1 because an absent border height is reported as 0, so either outcome can be told
  // from a hook that was not called. It is declared outside the block because the hook holds a
  // reference to it.
  int borderHeight = -1;
  {
    RemoteConfigManager m;
    m.SetService(&service);
    m.SetHooks(With(&RemoteConfigManager::Hooks::bannerBorderHeight,
                    std::function<void(int)>([&](int h) { borderHeight = h; })));
    m.Init();
    // The argument is false, so the update is not forced; it still runs because it is the first.
    m.UpdateValuesFromRemoteConfig(false);
    EXPECT_TRUE(m.didUpdateValuesFromRemoteConfig);
    EXPECT_TRUE(m.HasLBlock);
    EXPECT_EQ(borderHeight, 44);
    EXPECT_EQ(m.ShowInterAfterXGames, 5);
    EXPECT_EQ(m.StarterPackType, 2);
    // Config dates mean the midnight after the named day, so 20240131 becomes 1 February 2024,
    // 00:00 UTC.
    EXPECT_EQ(m.IAPPromotionEndDate, UtcMidnight(2024, 2, 1));
    EXPECT_EQ(m.TournamentConfig->Id, 9);
    EXPECT_EQ(m.TournamentConfig->EndDate, UtcMidnight(2024, 1, 8));
    EXPECT_TRUE(m.ApplaunchConfig.ShowAppOpenAd);
    EXPECT_TRUE(m.ShowInternalUserId);
  }
  // Flags are stored as integers, so true from the service reads back as 1.
  EXPECT_EQ(PlayerPrefs::GetInt("has_L_block"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("banner_border_height"), 44);
  // The raw text is stored, not the shifted date. The reload applies the one-day shift itself, and
  // storing 1 February would turn it into 2 February.
  EXPECT_EQ(PlayerPrefs::GetString("iap_promotion_enddate"), "20240131");
  EXPECT_TRUE(SavedOnDisk("tournament_config"));

  // Opening the file again replaces the values held in memory, so the checks below depend on what
  // the update saved.
  PlayerPrefs::Open(dir / "prefs.json");  // next run
  RemoteConfigManager next;
  next.Init();
  EXPECT_TRUE(next.HasLBlock);
  EXPECT_EQ(next.ShowInterAfterXGames, 5);
  EXPECT_TRUE(next.EnableStarterPack);
  EXPECT_EQ(next.StarterPackType, 2);
  EXPECT_EQ(next.XPromoURL, "https://example.org/game");
  EXPECT_EQ(next.IAPPromotionEndDate, UtcMidnight(2024, 2, 1));
  EXPECT_EQ(next.TournamentConfig->Id, 9);
  EXPECT_TRUE(next.ApplaunchConfig.ShowAppOpenAd);
  EXPECT_FALSE(next.ShowInternalUserId);  // not reloaded: false until the first update
}

// What a missing key does depends on the field: some keep their current value and others fall back
// to a fixed one. The games count is moved from 3 to 7 and stays 7, while the pack type is moved
// from 1 to 4 and comes back as 1.
TEST_F(RemoteConfigManagerTest, KeysTheServiceLacksTakeTheirFetchFallback) {
  RemoteConfigManager m;
  m.SetService(&service);
  int borderHeight = -1;
  m.SetHooks(With(&RemoteConfigManager::Hooks::bannerBorderHeight,
                  std::function<void(int)>([&](int h) { borderHeight = h; })));
  m.HasLBlock = true;
  m.EnableStarterPack = true;
  m.StarterPackType = 4;
  m.ShowInterAfterXGames = 7;
  m.EnableBundleHelperRotate = true;
  const auto tournament = m.TournamentConfig;
  m.UpdateValuesFromRemoteConfig(true);
  EXPECT_TRUE(m.HasLBlock);           // current
  EXPECT_FALSE(m.EnableStarterPack);  // false
  EXPECT_EQ(m.StarterPackType, 1);    // 1
  EXPECT_EQ(m.ShowInterAfterXGames, 7);
  EXPECT_TRUE(m.EnableBundleHelperRotate);
  EXPECT_EQ(borderHeight, 0);  // an absent border height is 0
  EXPECT_EQ(m.IAPPromotionEndDate, UtcMidnight(1970, 1, 2));
  EXPECT_EQ(m.TournamentConfig, tournament);  // unchanged
}

// Once an update has gone through, unforced calls are ignored even when the service has new
// values: 4 stays until the forced call picks up 6.
TEST_F(RemoteConfigManagerTest, OnlyTheFirstUnforcedUpdateCounts) {
  RemoteConfigManager m;
  m.SetService(&service);
  service.values = {{"show_inter_after_x_games", "4"}};
  m.UpdateValuesFromRemoteConfig(false);
  service.values = {{"show_inter_after_x_games", "6"}};
  m.UpdateValuesFromRemoteConfig(false);
  EXPECT_EQ(m.ShowInterAfterXGames, 4);
  m.UpdateValuesFromRemoteConfig(true);
  EXPECT_EQ(m.ShowInterAfterXGames, 6);
}

// Init hands its update handler to the function it is given, and the test keeps that handler to
// play the host. The unforced update comes first on purpose: a second unforced one would be
// ignored, so reaching 100 shows that the handler forces the read.
TEST_F(RemoteConfigManagerTest, HostUpdatesForceAReRead) {
  RemoteConfigManager m;
  m.SetService(&service);
  std::function<void()> raise;
  m.Init([&](std::function<void()> handler) { raise = std::move(handler); });
  // Calling an empty std::function throws, so the test stops here if no handler was registered.
  ASSERT_TRUE(raise);
  m.UpdateValuesFromRemoteConfig(false);
  service.values = {{"score_to_show_xpromo", "100"}};
  raise();
  EXPECT_EQ(m.ScoreToShowXPromo, 100);
}

// Fields are read one after another in the manager's own order, and an unusable value ends the
// update at that point. There is no rollback in memory: has_L_block comes ahead of the bad keys
// and keeps its new value, while starter_pack_type comes after them and stays at 1. Nothing is
// saved and the update does not count as done.
TEST_F(RemoteConfigManagerTest, BadValueStopsTheUpdateWithoutSaving) {
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"enable_tournament", "maybe"}, {"score_to_show_xpromo", "lots"}, {"tournament_config", "{broken"}};
  for (const auto& c : cases) {
    PlayerPrefs::DeleteAll();
    // Writes the emptied store to disk, so the file check below cannot be met by keys from an
    // earlier case.
    PlayerPrefs::Save();
    RemoteConfigManager m;
    m.SetService(&service);
    service.values = {{"has_L_block", "true"}, {c.key, c.value}, {"starter_pack_type", "3"}};
    testutil::LogCapture log;
    m.UpdateValuesFromRemoteConfig(false);
    EXPECT_TRUE(log.HasPrefix("getValuesFromRemoteConfig has exception: ")) << c.key;
    EXPECT_TRUE(m.HasLBlock) << c.key;         // read before the bad value
    EXPECT_EQ(m.StarterPackType, 1) << c.key;  // after it: untouched
    EXPECT_EQ(m.TournamentConfig->Id, 0) << c.key;
    EXPECT_FALSE(m.didUpdateValuesFromRemoteConfig) << c.key;
    EXPECT_FALSE(SavedOnDisk("has_L_block")) << c.key;
    // Broken text must not reach the store, or the next Init would have to deal with it.
    EXPECT_NE(PlayerPrefs::GetString("tournament_config"), "{broken");
  }
}

TEST_F(RemoteConfigManagerTest, WideIntegersAreCutTo32Bits) {
  RemoteConfigManager m;
  m.SetService(&service);
  service.values = {{"show_inter_after_x_games", "4294967299"}};  // 2^32 + 3
  m.UpdateValuesFromRemoteConfig(true);
  EXPECT_EQ(m.ShowInterAfterXGames, 3);
}

// Init reads the store that is already open, so the value needs no save first. The unusable text
// costs a log line, and the built-in tournament with id 0 stays in place.
TEST_F(RemoteConfigManagerTest, BadStoredTournamentIsIgnoredOnReload) {
  PlayerPrefs::SetString("tournament_config", "not json");
  testutil::LogCapture log;
  RemoteConfigManager m;
  m.Init();
  EXPECT_EQ(m.TournamentConfig->Id, 0);
  EXPECT_TRUE(log.HasPrefix("Stored tournament_config unusable"));
}

// Both thresholds are inclusive, so with a limit of 3 the third finished game is enough and the
// second is not. The launch advert also needs its own switch, which the last row turns off while
// interstitials stay allowed. The count is read from the preferences at the time of the question,
// so no reload is needed between rows.
TEST_F(RemoteConfigManagerTest, IntersAfterEnoughFinishedGames) {
  RemoteConfigManager m;
  m.ShowInterAfterXGames = 3;
  m.ApplaunchConfig.GamesToShowAppOpenAd = 3;
  const struct {
    int finished;
    bool appOpenOn;
    bool inters;
    bool appLaunch;
  } cases[] = {{0, true, false, false},
               {2, true, false, false},
               {3, true, true, true},
               {4, true, true, true},
               {3, false, true, false}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt("completed_game_count", c.finished);
    m.ApplaunchConfig.ShowAppOpenAd = c.appOpenOn;
    EXPECT_EQ(m.ShouldShowInters(), c.inters) << c.finished;
    EXPECT_EQ(m.ShouldShowAppLaunch(), c.appLaunch) << c.finished;
  }
}

// A threshold of -1 turns the promotion off whatever the score is. Otherwise the best score must
// reach it: 799 misses 800 and 800 meets it, and a threshold of 0 is met by a player with no
// score.
TEST_F(RemoteConfigManagerTest, CrossPromotionThreshold) {
  RemoteConfigManager m;
  int best = 0;
  m.SetHooks(With(&RemoteConfigManager::Hooks::bestScore, std::function<int()>([&] { return best; })));
  const struct {
    int threshold;
    int best;
    bool shown;
  } cases[] = {{-1, 0, false}, {-1, 100000, false}, {0, 0, true}, {800, 799, false}, {800, 800, true}};
  for (const auto& c : cases) {
    m.ScoreToShowXPromo = c.threshold;
    best = c.best;
    EXPECT_EQ(m.ShouldShowXPromo(), c.shown) << c.threshold << " " << c.best;
  }
  // SetHooks replaces the whole set, so this also removes the bestScore hook installed above.
  m.SetHooks({});  // no leaderboard yet: a best of 0
  m.ScoreToShowXPromo = 0;
  EXPECT_TRUE(m.ShouldShowXPromo());
}

TEST_F(RemoteConfigManagerTest, VideoAdsMuteOnlyWhenMusicIsOff) {
  RemoteConfigManager m;
  EXPECT_FALSE(m.ShouldMuteVideoAd());  // no audio player
  // The hook reads this variable by reference, so changing it below takes effect without
  // installing the hook again.
  std::optional<bool> off = true;
  m.SetHooks(With(&RemoteConfigManager::Hooks::isMusicOff,
                  std::function<std::optional<bool>()>([&] { return off; })));
  EXPECT_TRUE(m.ShouldMuteVideoAd());
  off = false;
  EXPECT_FALSE(m.ShouldMuteVideoAd());
}

}  // namespace
