/*
 * Checks the start-up version rules against real stored settings: a poll counter with a limit, the
 * parsing of version text into a number, and the migration of data left by an old install. The
 * migration tests share the global PlayerPrefs, so each run wipes it, seeds it, asks whether to
 * migrate and only then runs the version check, which overwrites the stored version that the
 * migration decision depends on.
 */
#include "engine/storage/PlayerPrefs.h"
#include "game/screens/entrance/PollCounter.h"
#include "game/screens/entrance/VersionCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using engine::PlayerPrefs;
namespace Keys = Scenes::VersionKeys;

// Both cases fit ten polls per unit of limit plus one more: 4 x 10 + 1 = 41 and 3 x 10 + 1 = 31.
// Reset must make a used-up counter pollable again.
TEST(PollCounter, LimitFourEndsAfter41PollsAndLimitThreeAfter31) {
  struct Case {
    float limit;
    int polls;
  };
  for (const Case& c : std::vector<Case>{{4.0f, 41}, {3.0f, 31}}) {
    Scenes::PollCounter counter(c.limit);
    int polls = 0;
    while (counter.CanPoll()) {
      counter.Poll();
      ++polls;
    }
    EXPECT_EQ(polls, c.polls) << "limit " << c.limit;
    counter.Reset();
    EXPECT_TRUE(counter.CanPoll());
  }
}

// Without its dots "2.9.0" reads as 290. Text with no digits, a letter or a space gives no number,
// and neither does 9999999999, which is beyond the int range. Old means 1 to 300, so 0 and an
// unreadable version both count as not old.
TEST(VersionNumber, DotsAreDroppedAndTheRestMustBeADecimalNumber) {
  struct Case {
    const char* text;
    std::optional<int> number;
  };
  const std::vector<Case> cases = {
      {"2.9.0", 290}, {"3.0.1", 301}, {"0.0.0", 0},          {"1.0", 10},      {"", std::nullopt},
      {"...", std::nullopt}, {"2.9.0b", std::nullopt}, {"3.0 .1", std::nullopt}, {"99999.99999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Scenes::ParseVersionNumber(c.text), c.number) << c.text;
  EXPECT_FALSE(Scenes::IsOldVersion(0));
  EXPECT_TRUE(Scenes::IsOldVersion(1));
  EXPECT_TRUE(Scenes::IsOldVersion(300));
  EXPECT_FALSE(Scenes::IsOldVersion(301));
  EXPECT_FALSE(Scenes::IsOldVersion(std::nullopt));
}

namespace {

// Stored settings as a given install left them, the migration run as the entrance runs it, then
// the version check.
struct StartResult {
  bool migrated;
  std::string storedVersion;
  bool newThemeFlag;
  int matchCount;
};

// An empty optional stands for a fresh install, where the version key is never written. The match
// count is read with a default of -1, so a count that was never migrated can be told from a real
// one.
StartResult startWith(std::optional<std::string> storedVersion) {
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt(Keys::kCompletedGameCount, 12);
  if (storedVersion) PlayerPrefs::SetString(Keys::kCurrentVersion, *storedVersion);
  const bool migrate = Scenes::needMapDataToSelkanFramework();
  if (migrate) Scenes::mapDataToSelkanFramework(std::chrono::system_clock::time_point(std::chrono::seconds(1600000000)));
  Scenes::checkNewVersion("3.1.0");
  return {migrate, PlayerPrefs::GetString(Keys::kCurrentVersion), PlayerPrefs::GetInt(Keys::kNeedShowNewThemeWood) == 1,
          PlayerPrefs::GetInt(Keys::kMatchCount, -1)};
}

}  // namespace

TEST(EntranceVersionCheck, FreshInstallOldVersionAndRecentVersion) {
  const StartResult fresh = startWith(std::nullopt);
  EXPECT_FALSE(fresh.migrated);
  EXPECT_FALSE(fresh.newThemeFlag);
  EXPECT_EQ(fresh.matchCount, -1);
  EXPECT_EQ(fresh.storedVersion, "3.1.0");

  // 290 lies in the old range, so the 12 completed games seeded by startWith turn up as the match
  // count, and the fixed clock value is stored as the first open date in whole seconds.
  const StartResult old = startWith("2.9.0");
  EXPECT_TRUE(old.migrated);
  EXPECT_TRUE(old.newThemeFlag);
  EXPECT_EQ(old.matchCount, 12);
  EXPECT_EQ(PlayerPrefs::GetInt(Keys::kUpdateDatetimeData), 1);
  EXPECT_EQ(PlayerPrefs::GetString(Keys::kFirstOpenDate), "1600000000");
  EXPECT_EQ(old.storedVersion, "3.1.0");

  // 301 is the first number past the old range, so this install behaves like a fresh one apart
  // from having had a version stored.
  const StartResult recent = startWith("3.0.1");
  EXPECT_FALSE(recent.migrated);
  EXPECT_FALSE(recent.newThemeFlag);
  EXPECT_EQ(recent.matchCount, -1);
  EXPECT_EQ(recent.storedVersion, "3.1.0");

  // An unreadable version neither migrates nor raises the flag; the running one replaces it.
  const StartResult garbled = startWith("v2.9");
  EXPECT_FALSE(garbled.migrated);
  EXPECT_FALSE(garbled.newThemeFlag);
  EXPECT_EQ(garbled.storedVersion, "3.1.0");
  PlayerPrefs::DeleteAll();
}

TEST(EntranceVersionCheck, NewThemeFlagIsRaisedOnlyOnTheFirstStartAfterTheUpdate) {
  // This start leaves the flag at 1 and the stored version at 3.1.0, so the second check compares
  // equal versions and must leave the cleared flag alone.
  startWith("2.9.0");
  PlayerPrefs::SetInt(Keys::kNeedShowNewThemeWood, 0);  // the game screen showed the popup
  Scenes::checkNewVersion("3.1.0");
  EXPECT_EQ(PlayerPrefs::GetInt(Keys::kNeedShowNewThemeWood), 0);
  EXPECT_FALSE(Scenes::needMapDataToSelkanFramework());
  PlayerPrefs::DeleteAll();
}
