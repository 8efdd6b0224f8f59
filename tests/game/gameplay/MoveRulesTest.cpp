#include <gtest/gtest.h>

#include "BoardText.h"
#include "game/gameplay/moves/MoveRules.h"

namespace {

constexpr int E = MoveRules::EmptySlot;

// 40 free cells, but no empty 3 x 3 area anywhere.
BoardModel noSquareBoard() {
  return BoardFromText({"..#..#..#.", "..#..#..#.", "#########.", "..#..#..#.", "..#..#..#.", "#########.",
                        "..#..#..#.", "..#..#..#.", "#########.", ".........."});
}

// Only horizontal room: the single free row 9.
BoardModel lastRowFreeBoard() {
  BoardGrid grid(10, std::vector<int>(10, 0));
  for (int c = 0; c < 10; ++c) grid[9][c] = -1;
  for (int r = 0; r < 9; ++r) grid[r][r] = -1;  // keep rows and columns from being full
  BoardModel board;
  board.loadBoard(grid);
  return board;
}

TEST(MoveRules, ContinueNeedsItUnusedAndFiftyCoinsOrAnAdvert) {
  struct Case {
    int coins;
    bool advert, used, allowed;
  };
  const Case cases[] = {{49, false, false, false},
                        {50, false, false, true},
                        {0, true, false, true},
                        {500, true, true, false},
                        {49, true, false, true}};
  for (const Case& c : cases)
    EXPECT_EQ(MoveRules::canPlayOMC(c.coins, c.advert, c.used), c.allowed) << c.coins << c.advert << c.used;
}

TEST(MoveRules, OutcomesOfTheMoveCheck) {
  const BoardModel board = noSquareBoard();
  const TrayTypes onlySquare = {E, BlockHelper::BIG_SQUARE_BLOCK, E};
  ASSERT_FALSE(MoveRules::AnyBlockFits(board, onlySquare));
  EXPECT_TRUE(MoveRules::AnyBlockFits(board, {E, BlockHelper::BIG_SQUARE_BLOCK, 17}));

  MoveCheckInputs poor;
  poor.Coins = 49;
  poor.LeaderboardBest = 300;
  const MoveDecision over = MoveRules::checkAvailableSlots(board, onlySquare, 0, poor);
  EXPECT_EQ(over.Outcome, MoveOutcome::GameOver);
  EXPECT_EQ(over.Sound, "sfx_game_over");
  EXPECT_FLOAT_EQ(over.BannerDelay, 0.0f);

  MoveCheckInputs rich = poor;
  rich.Coins = 50;
  const MoveDecision offer = MoveRules::checkAvailableSlots(board, onlySquare, 2, rich);
  EXPECT_EQ(offer.Outcome, MoveOutcome::OfferContinue);
  EXPECT_TRUE(offer.ContinueUsed);
  EXPECT_FLOAT_EQ(offer.Delay, 1.0500001f);

  // The continue is offered once per game, also when the used mark came back from a saved game.
  MoveCheckInputs afterRestore = rich;
  afterRestore.ContinueUsed = offer.ContinueUsed;
  EXPECT_EQ(MoveRules::checkAvailableSlots(board, onlySquare, 0, afterRestore).Outcome,
            MoveOutcome::GameOver);

  MoveCheckInputs firstGame = poor;
  firstGame.LeaderboardBest = 0;
  firstGame.BestScoreEffectRunning = true;
  const MoveDecision first = MoveRules::checkAvailableSlots(board, onlySquare, 1, firstGame);
  EXPECT_TRUE(first.IsBreakBestScore);
  EXPECT_EQ(first.Sound, "sfx_game_over_high_score");
  EXPECT_FLOAT_EQ(first.BannerDelay, 1.0500001f + 2.1f);

  EXPECT_EQ(MoveRules::checkAvailableSlots(board, {E, 18, 0}, 0, poor).Outcome, MoveOutcome::PlayOn);
}

TEST(MoveRules, RotationsAreNotTriedButSuggested) {
  const BoardModel board = lastRowFreeBoard();
  const TrayTypes verticalBar = {7, E, E};  // fits only as the horizontal bar 3
  EXPECT_FALSE(MoveRules::AnyBlockFits(board, verticalBar));
  EXPECT_EQ(MoveRules::FindRotationThatFits(board, 7), 3);
  EXPECT_FALSE(MoveRules::FindRotationThatFits(board, 18).has_value());

  const TrayTypes withFittingBlock = {7, 0, E};
  EXPECT_TRUE(MoveRules::checkShowRotateOnboarding(board, withFittingBlock, false));
  EXPECT_FALSE(MoveRules::checkShowRotateOnboarding(board, withFittingBlock, true));
  EXPECT_FALSE(MoveRules::checkShowRotateOnboarding(board, {E, 0, 3}, false));  // everything fits as is
  EXPECT_FALSE(MoveRules::checkShowRotateOnboarding(noSquareBoard(), {18, 0, E}, false));  // no rotations
}

TEST(MoveRules, HintPicksTheFirstSlotWithExactlyOnePosition) {
  // Free: two 2 x 2 corners' worth at the top left, a 1 x 3 gap at the top right, single holes below.
  const BoardModel board =
      BoardFromText({"..#####...", "..########", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#",
                     "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#"});
  struct Case {
    TrayTypes tray;
    bool shown;
    int slot;
    BoardIndex at;
  };
  const Case cases[] = {
      {{0, 2, 17}, true, 1, {0, 8}},  // the single cell fits in many places, the 1 x 3 bar in one
      {{0, 17, 2}, true, 1, {0, 0}},  // two blocks with one place each: the lower slot wins
      {{E, 1, 17}, true, 2, {0, 0}},  // 1 x 2 has four places
      {{1, 5, E}, false, 0, {}},      // four and three places
      {{18, E, E}, false, 0, {}},     // no place at all
  };
  for (const Case& c : cases) {
    const auto hint = MoveRules::checkShowHint(board, c.tray);
    ASSERT_EQ(hint.has_value(), c.shown) << c.tray[0] << " " << c.tray[1] << " " << c.tray[2];
    if (!c.shown) continue;
    EXPECT_EQ(hint->Slot, c.slot);
    EXPECT_EQ(hint->Position, c.at);
  }
}

}  // namespace
