/*
 * Checks the small rules behind the end of a game: rank label, lifetime score, completed-game
 * counts, words that must not repeat too soon and the kind of continue offered. The rules are
 * called separately, but two of them depend on earlier calls: CountCompletedGame keeps its counts
 * in PlayerPrefs, and HurrayWords has to know which words it has given out.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/PlayerPrefs.h"
#include "game/app/storage/StorageTestSupport.h"
#include "game/gameplay/gameover/ContinueRules.h"
#include "game/gameplay/gameover/GameOverRules.h"
#include "game/gameplay/gameover/HurrayWords.h"

namespace {

TEST(GameOverRulesTest, RankText) {
  struct Case {
    int rank;
    const char* text;  // nullptr: unknown, label empty
  };
  for (const Case c :
       {Case{1, "1"}, {100000, "100000"}, {100001, "99999+"}, {10000000, "99999+"}, {10000001, nullptr}}) {
    const auto text = GameOverRules::RankText(c.rank);
    if (c.text == nullptr)
      EXPECT_FALSE(text.has_value()) << c.rank;
    else
      EXPECT_EQ(text.value_or("?"), c.text) << c.rank;
  }
}

TEST(GameOverRulesTest, LifetimeScore) {
  // With 1000 as the first argument the 300 plays no part: 1000 + 120. With 0, the second argument
  // takes its place: 300 + 120.
  EXPECT_FLOAT_EQ(GameOverRules::LifetimeScore(1000, 300, 120), 1120);
  EXPECT_FLOAT_EQ(GameOverRules::LifetimeScore(0, 300, 120), 420);
  // The game that set the best: the best already holds its score.
  EXPECT_FLOAT_EQ(GameOverRules::LifetimeScore(0, 420, 420), 420);
}

// The first call expects a count of 1, so the test needs a store without earlier counts.
class CompletedGamesTest : public mosaro_test::TempFolderTest {};

TEST_F(CompletedGamesTest, CountsByDayAndMarksTheFifthGame) {
  EXPECT_EQ(GameOverRules::CountCompletedGame(100).Count, 1);
  GameOverRules::CountCompletedGame(100);
  const auto third = GameOverRules::CountCompletedGame(100);
  EXPECT_EQ(third.TodayCount, 3);
  EXPECT_FALSE(third.IsFifthGame);
  const auto nextDay = GameOverRules::CountCompletedGame(101);
  EXPECT_EQ(nextDay.TodayCount, 1);
  EXPECT_FALSE(nextDay.IsFifthGame);
  // Three games on day 100 and one on 101 came before, so this is the fifth overall though the
  // second of its day.
  EXPECT_TRUE(GameOverRules::CountCompletedGame(101).IsFifthGame);
  EXPECT_FALSE(GameOverRules::CountCompletedGame(101).IsFifthGame);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameOverRules::KeyCompletedGameCount), 6);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameOverRules::KeyLastDay), 101);
}

TEST(HurrayWordsTest, AllSevenComeBeforeAnyRepeats) {
  engine::Random random(7);
  HurrayWords words;
  for (int round = 0; round < 3; ++round) {
    // A fresh set per round: a word may return once the seven are through.
    std::set<std::string_view> seen;
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(seen.insert(words.Next(random)).second);
    EXPECT_EQ(seen.size(), 7u);
  }
}

TEST(ContinueRulesTest, CoinsFromTheFullPriceUp) {
  EXPECT_EQ(ContinueRules::OfferType(50), 0);
  EXPECT_EQ(ContinueRules::OfferType(49), 1);
}

}  // namespace
