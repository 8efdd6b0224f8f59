/*
 * Covers how a tournament description is read from JSON and how its dates are worked out. The
 * reader has two levels of failure: text that is not a JSON object is rejected with an exception,
 * while a missing or unusable field inside an object takes a fallback and leaves the other fields
 * alone. Dates go through the rule in DayAfterConfigDate, which the last test checks by itself.
 * The built-in configuration is what a caller has when no description was read.
 */
#include <gtest/gtest.h>

#include "game/monetization/config/ConfigDate.h"
#include "game/monetization/config/LogCapture.h"
#include "game/online/tournament/TournamentConfig.h"

using Data::TournamentConfig;
using Util::UtcMidnight;

namespace {

// Whole numbers may arrive as JSON numbers or as decimal text: the first reward gives its ranks as
// 1 and 3, the second as "4" and "100", and the version comes as "12".
TEST(TournamentConfigReader, ReadsAFullDescription) {
  const auto config = TournamentConfig::FromJson(R"({
    "id": 7, "start_date": "20231220", "end_date": "20231226",
    "playfab_leaderboard_version": "12", "theme_id": "xmas", "intro_text": "Snow!", "last_tnm_theme_id": "",
    "reward_configs": [
      {"reward_id": "tnm_rw_top", "min_rank": 1, "max_rank": 3,
       "rewards": [{"type": "theme", "id": "theme_011"}, {"type": "avatar", "id": "avatar13"},
                   {"type": "coin", "amount": 500}]},
      {"reward_id": "tnm_rw_rest", "min_rank": "4", "max_rank": "100", "rewards": []}
    ]})");
  EXPECT_EQ(config.Id, 7);
  // A tournament from 20 to 26 December runs from 21 December 00:00 to 27 December 00:00.
  EXPECT_EQ(config.StartDate, UtcMidnight(2023, 12, 21));
  EXPECT_EQ(config.EndDate, UtcMidnight(2023, 12, 27));
  EXPECT_EQ(config.PlayfabLeaderboardVersion, 12);
  EXPECT_EQ(config.ThemeId, "xmas");
  EXPECT_EQ(config.IntroText, "Snow!");
  ASSERT_EQ(config.Rewards.size(), 2u);
  const auto& top = config.Rewards[0];
  EXPECT_EQ(top.RewardID, "tnm_rw_top");
  EXPECT_EQ(top.MinRank, 1);
  EXPECT_EQ(top.MaxRank, 3);
  ASSERT_EQ(top.Items.size(), 3u);
  EXPECT_EQ(top.Items[0].Type, "theme");
  EXPECT_EQ(top.Items[0].Id, "theme_011");
  // An absent amount reads as -1, which keeps it apart from a stated amount such as the 500 below.
  EXPECT_EQ(top.Items[0].Amount, -1);  // no amount given
  EXPECT_EQ(top.Items[2].Type, "coin");
  EXPECT_EQ(top.Items[2].Id, "");
  EXPECT_EQ(top.Items[2].Amount, 500);
  EXPECT_EQ(config.Rewards[1].MinRank, 4);
  EXPECT_EQ(config.Rewards[1].MaxRank, 100);
}

// An empty object in the reward list still makes a reward, with ranks of -1 and no items. A list
// entry that is not an object is dropped instead, as the next test shows.
TEST(TournamentConfigReader, MissingFieldsTakeTheirFallbacks) {
  const auto config = TournamentConfig::FromJson(R"({"reward_configs": [{}]})");
  EXPECT_EQ(config.Id, -1);
  EXPECT_EQ(config.StartDate, UtcMidnight(1970, 1, 2));
  EXPECT_EQ(config.EndDate, UtcMidnight(1970, 1, 2));
  EXPECT_EQ(config.PlayfabLeaderboardVersion, 0);
  EXPECT_EQ(config.ThemeId, "");
  ASSERT_EQ(config.Rewards.size(), 1u);
  EXPECT_EQ(config.Rewards[0].RewardID, "");
  EXPECT_EQ(config.Rewards[0].MinRank, -1);
  EXPECT_EQ(config.Rewards[0].MaxRank, -1);
  EXPECT_TRUE(config.Rewards[0].Items.empty());
}

TEST(TournamentConfigReader, BadFieldsFallBackWithAWarning) {
  testutil::LogCapture log;
  const auto config = TournamentConfig::FromJson(R"({
    "id": "seven", "start_date": 20240105, "end_date": "2024-01-07",
    "playfab_leaderboard_version": 1.5, "theme_id": {"x": 1},
    "reward_configs": [5, {"reward_id": 99, "min_rank": 99999999999, "max_rank": 2.0, "rewards": "coin"}]})");
  EXPECT_EQ(config.Id, -1);
  EXPECT_EQ(config.StartDate, UtcMidnight(2024, 1, 6));  // a number is read by its text
  // The dashes make this ten characters instead of eight digits, so it takes the date fallback.
  EXPECT_EQ(config.EndDate, UtcMidnight(1970, 1, 2));
  EXPECT_EQ(config.PlayfabLeaderboardVersion, 0);
  EXPECT_EQ(config.ThemeId, "");
  // The list held two entries; the bare 5 was skipped with a warning and the object after it
  // became entry 0.
  ASSERT_EQ(config.Rewards.size(), 1u);
  EXPECT_EQ(config.Rewards[0].RewardID, "99");
  EXPECT_EQ(config.Rewards[0].MinRank, -1);
  EXPECT_EQ(config.Rewards[0].MaxRank, 2);
  EXPECT_TRUE(config.Rewards[0].Items.empty());
  EXPECT_TRUE(log.HasPrefix("[Tournament] \"id\" has an unusable value \"seven\""));
  EXPECT_TRUE(log.HasPrefix("[Tournament] \"reward_configs\" has an unusable value 5"));
}

// Valid JSON is not enough: a list, a string, a number and null are refused in the same way as
// text that does not parse. Callers must be ready for the exception when the text comes from
// outside.
TEST(TournamentConfigReader, GarbageIsRejected) {
  for (const char* text : {"", "not json", "{\"id\": 3", "[1, 2]", "\"text\"", "42", "null"}) {
    EXPECT_THROW(TournamentConfig::FromJson(text), std::invalid_argument) << text;
  }
}

// The default dates lie in January 2021, so the tournament counts as over on any current clock.
// Its id of 0 also differs from the -1 that the reader gives a description without an id.
TEST(TournamentConfigReader, BuiltInConfigurationLiesInThePast) {
  const TournamentConfig config;
  EXPECT_EQ(config.Id, 0);
  EXPECT_EQ(config.StartDate, UtcMidnight(2021, 1, 1));
  EXPECT_EQ(config.EndDate, UtcMidnight(2021, 1, 20));
  EXPECT_TRUE(config.Rewards.empty());
  const TournamentConfig::Item item;
  EXPECT_EQ(item.Id, "");
  // A default item has an amount of 0, unlike one read from JSON without an amount, which has -1.
  EXPECT_EQ(item.Amount, 0);
}

// The text must be exactly eight digits that name a real day, and the result is the following
// midnight in UTC. Month, year and leap-day ends carry over: 20231231 gives 1 January 2024 and
// 20240228 gives 29 February. 20230229 does not exist, so it takes the fallback, as do a leading
// space, a missing digit and an extra one. The fallback is the value 19700101 would give.
TEST(ConfigDateRule, IsTheDayAfterOrTheSecondOfJanuary1970) {
  const struct {
    const char* text;
    std::chrono::sys_seconds expected;
  } cases[] = {
      {"20240131", UtcMidnight(2024, 2, 1)},  {"20000101", UtcMidnight(2000, 1, 2)},
      {"20231231", UtcMidnight(2024, 1, 1)},  {"20240228", UtcMidnight(2024, 2, 29)},
      {"20240107", UtcMidnight(2024, 1, 8)},  {"2024-01-31", UtcMidnight(1970, 1, 2)},
      {"", UtcMidnight(1970, 1, 2)},          {"20230229", UtcMidnight(1970, 1, 2)},
      {"20241301", UtcMidnight(1970, 1, 2)},  {"00000101", UtcMidnight(1970, 1, 2)},
      {"2024013", UtcMidnight(1970, 1, 2)},   {"202401310", UtcMidnight(1970, 1, 2)},
      {" 20240131", UtcMidnight(1970, 1, 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(Util::DayAfterConfigDate(c.text), c.expected) << c.text;
}

}  // namespace
