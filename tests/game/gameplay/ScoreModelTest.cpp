/*
 * Feeds placements into the score model, straight through ScorePlacement or by way of the board's
 * event, and checks points, rewards and notices. Hundreds crossed and large line counts earn a
 * bonus, paid as coins or, in tournament mode, as stars. Emptying the board with a line only marks
 * a further bonus as due, and ApplyBoardClearedBonus pays it later. Streaks, best-score marks and
 * earned totals carry over from one placement to the next, so the order of calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardText.h"
#include "game/gameplay/score/ScoreModel.h"

namespace {

struct PlacementCase {
  const char* name;
  int startScore;
  int cells, rows, cols;
  int score, diamonds, bonus;
};

TEST(ScoreModel, PointsDiamondsAndComboBonusPerPlacement) {
  // A placement gives its cells plus 10 for one line, or 10 * n * (n - 1) for n lines from two up:
  // 3 cells and 2 lines make 23. Diamonds count the hundreds crossed, and the bonus adds 1, 2, 3
  // or 5 to them for three, four, five or six lines. Five lines: 5 + 200 = 205, two hundreds,
  // bonus 2 + 3 = 5.
  const PlacementCase cases[] = {
      {"3x3 square, no line", 0, 9, 0, 0, 9, 0, 0},
      {"single cell completing a row", 0, 1, 1, 0, 11, 0, 0},
      {"two lines", 0, 3, 1, 1, 23, 0, 0},
      {"two rows and a column", 0, 5, 2, 1, 65, 0, 1},
      {"three lines crossing a hundred", 50, 5, 2, 1, 115, 1, 2},
      {"four lines", 0, 9, 2, 2, 129, 1, 3},
      {"five lines", 0, 5, 5, 0, 205, 2, 5},
      {"six lines", 0, 9, 3, 3, 309, 3, 8},
      {"95 plus 10", 95, 10, 0, 0, 105, 1, 1},
      {"100 plus 99", 100, 99, 0, 0, 199, 0, 0},
  };
  for (const PlacementCase& c : cases) {
    ScoreModel score;
    score.OnReset();
    score.addScore(c.startScore);
    const PlacementScore& s = score.ScorePlacement(c.cells, c.rows, c.cols, false);
    EXPECT_EQ(score.Score(), c.score) << c.name;
    EXPECT_EQ(s.Diamonds, c.diamonds) << c.name;
    EXPECT_EQ(s.Bonus, c.bonus) << c.name;
    EXPECT_EQ(score.EarnedCoins(), c.bonus) << c.name;  // the set-up addScore earns no coins
    EXPECT_EQ(s.WalletCoins, c.bonus) << c.name;
  }
}

TEST(ScoreModel, ScoresThePlacementsTheBoardReports) {
  BoardModel board = BoardFromText({"#########.", "#########.", ".........#", ".........#", ".........#",
                                    ".........#", ".........#", ".........#", ".........#", "..#......#"});
  ScoreModel score;
  // Init subscribes the model to the board, so PutBlockAt alone scores from here until CleanUp.
  score.Init(board);
  score.OnReset();
  int lines = 0;
  ASSERT_TRUE(board.PutBlockAt(BlockModel(5), 0, 9, lines));
  EXPECT_EQ(board.ClearedBlocks(), 28);
  EXPECT_EQ(score.Score(), 2 + 60);
  EXPECT_EQ(score.EarnedCoins(), 1);
  EXPECT_FALSE(score.LastScore().BoardClearedBonusDue);  // (9, 2) is left
  score.CleanUp();
  ASSERT_TRUE(board.PutBlockAt(BlockModel(0), 5, 5, lines));
  EXPECT_EQ(score.Score(), 62);  // no longer listening
}

TEST(ScoreModel, TournamentBonusGoesToStarsNotCoins) {
  ScoreModel score;
  score.SetTournamentMode(true);
  score.OnReset();
  int starUpdates = 0;
  score.OnUpdateStar.Subscribe([&] { ++starUpdates; });
  // 9 + 120 = 129 crosses one hundred and four lines add 2, hence three stars but a single update.
  const PlacementScore& s = score.ScorePlacement(9, 2, 2, false);
  EXPECT_EQ(score.EarnedStars(), 3);
  EXPECT_EQ(score.EarnedCoins(), 0);
  EXPECT_EQ(s.WalletCoins, 0);
  EXPECT_TRUE(s.BonusToStars);
  EXPECT_EQ(starUpdates, 1);
}

struct StreakCase {
  const char* sequence;  // R single row, C single column, N no line, D two lines
  // Zero-based placement numbers, matched entry for entry by vertical.
  std::vector<int> raisedAt;
  std::vector<bool> vertical;
};

TEST(ScoreModel, FiveSingleLinesInARowRaiseTheNoticeOnce) {
  // A placement without lines leaves the streak alone, two lines at once end it, and a change
  // between rows and columns starts it again at one. RRRRCCCCC therefore raises at step 8, the
  // fifth C, and RRRRCRRRR never gets past four.
  const StreakCase cases[] = {
      {"RRRRR", {4}, {false}},      {"RNRNNRNRNR", {9}, {false}},
      {"RRRRRR", {4}, {false}},     {"CCCCC", {4}, {true}},
      {"RRRRDRRRRR", {9}, {false}}, {"RRRRCCCCC", {8}, {true}},
      {"RRRRCRRRR", {}, {}},        {"RRRRRDRRRRR", {4, 10}, {false, false}},
  };
  for (const StreakCase& c : cases) {
    ScoreModel score;
    score.OnReset();
    std::vector<int> raisedAt;
    std::vector<bool> vertical;
    int step = 0;
    // step is captured by reference, so the handler reads the number of the placement under way;
    // it has to be declared outside the loop for that.
    score.OnClear5Lines.Subscribe([&](bool isVertical) {
      raisedAt.push_back(step);
      vertical.push_back(isVertical);
    });
    for (const std::string s = c.sequence; step < static_cast<int>(s.size()); ++step) {
      const char kind = s[static_cast<size_t>(step)];
      score.ScorePlacement(1, kind == 'R' || kind == 'D' ? 1 : 0, kind == 'C' || kind == 'D' ? 1 : 0, false);
    }
    EXPECT_EQ(raisedAt, c.raisedAt) << c.sequence;
    EXPECT_EQ(vertical, c.vertical) << c.sequence;
  }
}

TEST(ScoreModel, BoardClearedBonusAddsAHundredOnceAndStopsWithTheGame) {
  ScoreModel score;
  score.OnReset();
  score.addScore(50);
  // 50 + 2 cells + 10 = 62. The hundred is held back until ApplyBoardClearedBonus, where going
  // from 62 to 162 crosses one hundred.
  const PlacementScore& s = score.ScorePlacement(2, 1, 0, true);
  EXPECT_TRUE(s.BoardClearedBonusDue);
  EXPECT_EQ(score.Score(), 62);
  const BoardClearedBonus bonus = score.ApplyBoardClearedBonus();
  EXPECT_TRUE(bonus.Applied);
  EXPECT_EQ(score.Score(), 162);
  EXPECT_EQ(bonus.Diamonds, 1);
  EXPECT_EQ(bonus.WalletCoins, 1);
  EXPECT_EQ(score.EarnedCoins(), 0);  // the label pays the wallet; the game's count leaves it out
  EXPECT_FALSE(score.ApplyBoardClearedBonus().Applied);

  score.ScorePlacement(1, 0, 0, true);  // nothing removed: an empty board then is no clear
  EXPECT_FALSE(score.LastScore().BoardClearedBonusDue);
  // Leaves a bonus pending, so that OnReset has something to drop.
  score.ScorePlacement(1, 1, 0, true);
  score.OnReset();  // a new game before the bonus landed
  EXPECT_FALSE(score.ApplyBoardClearedBonus().Applied);
  EXPECT_EQ(score.Score(), 0);

  ScoreModel tournament;
  tournament.SetTournamentMode(true);
  tournament.OnReset();
  tournament.addScore(90);
  tournament.ScorePlacement(1, 1, 0, true);
  const BoardClearedBonus stars = tournament.ApplyBoardClearedBonus();
  EXPECT_TRUE(stars.StarsUpdateDue);
  EXPECT_EQ(stars.WalletCoins, 0);
  EXPECT_EQ(tournament.EarnedStars(), 1 + 1);  // the placement crossed 100, the bonus 200
}

TEST(ScoreModel, BestScoresAreAnnouncedOnceAllTimeFirst) {
  ScoreModel score;
  score.SetBestScores(100, 50);
  score.OnReset();
  EXPECT_EQ(score.BestScoreLabel(), 100);
  std::string order;
  score.OnNewATBestScore.Subscribe([&] { order += "A"; });
  score.OnNewBestScore.Subscribe([&] { order += "L"; });
  // Reaching 50 is a tie; a best score has to be exceeded.
  score.addScore(50);
  EXPECT_EQ(order, "");
  score.addScore(1);
  EXPECT_EQ(order, "A");
  score.addScore(60);
  EXPECT_EQ(order, "AL");
  EXPECT_EQ(score.BestScoreLabel(), 111);
  score.addScore(500);
  EXPECT_EQ(order, "AL");

  ScoreRecord saved;
  score.OnSaving(saved);
  EXPECT_TRUE(saved.IsBreakBestScore);
  EXPECT_TRUE(saved.IsShowNewAllTimeBestScore);
  ScoreModel restored;
  restored.SetBestScores(100, 50);
  // Subscribed before the load, so an announcement made during loading would be caught.
  restored.OnNewBestScore.Subscribe([&] { order += "l"; });
  restored.OnLoadGameData(saved);
  EXPECT_EQ(order, "AL");  // restored marks: no second announcement
  EXPECT_EQ(restored.Score(), 611);
  EXPECT_EQ(restored.BestScoreLabel(), 611);

  ScoreModel firstGame;  // no best yet: nothing to announce
  firstGame.OnReset();
  firstGame.OnNewBestScore.Subscribe([&] { order += "x"; });
  firstGame.OnNewATBestScore.Subscribe([&] { order += "x"; });
  firstGame.addScore(1000);
  EXPECT_EQ(order, "AL");
}

TEST(ScoreModel, SaveAndLoadRoundTripTheNumbers) {
  ScoreModel score;
  score.OnReset();
  // 9 + 60 points and one bonus coin, so the score and coins compared below aren't zero.
  score.ScorePlacement(9, 3, 0, false);
  ScoreRecord saved;
  score.OnSaving(saved);
  ScoreModel restored;
  restored.OnLoadGameData(saved);
  EXPECT_EQ(restored.Score(), score.Score());
  EXPECT_EQ(restored.EarnedCoins(), score.EarnedCoins());
  restored.OnLoadGameData({false, false, -40, -3, -1});  // a tampered record
  EXPECT_EQ(restored.Score(), 0);
  EXPECT_EQ(restored.EarnedCoins(), 0);
  EXPECT_EQ(restored.EarnedStars(), 0);
}

}  // namespace
