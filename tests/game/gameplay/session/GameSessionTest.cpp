#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/gameplay/session/GameSession.h"
#include "tests/game/gameplay/session/SessionTestSupport.h"

namespace {

using mosaro_test::SessionTest;

// Empty cells on the diagonal plus (0, 5) and (3, 0): no line is full, no 3 x 3 area or five free
// cells in a row exist, and a single cell at (0, 0) completes nothing.
const std::initializer_list<std::string_view> NoRoomForSquareOrBar = {
    ".####.####", "#.########", "##.#######", ".##.######", "####.#####",
    "#####.####", "######.###", "#######.##", "########.#", "#########."};

TEST_F(SessionTest, PlacingScoresRefillsAfterTheThirdAndThenChecksMoves) {
  draws = {{0, 17, 18}, {4, 5, 6}};
  session.onReset();
  // Row 0 lacks only its last cell: the single cell completes it (1 + 10 points).
  SetBoard({"#########."});
  PlaceOutcome first = Place(0, 0, 9);
  EXPECT_TRUE(first.Placed);
  EXPECT_EQ(first.Lines, 1);
  EXPECT_EQ(session.Score().Score(), 11);
  EXPECT_FALSE(first.Spawned);
  EXPECT_EQ(session.Tray().OfferedTypes(), (TrayTypes{-1, 17, 18}));

  Place(1, 5, 5);
  PlaceOutcome third = Place(2, 8, 1);
  EXPECT_TRUE(third.Spawned);
  // The new set is in the tray before the move check, and the check saw it.
  EXPECT_EQ(session.Tray().OfferedTypes(), (TrayTypes{4, 5, 6}));
  EXPECT_EQ(third.Decision.Outcome, MoveOutcome::PlayOn);
}

TEST_F(SessionTest, ADropThatDoesNotFitPutsTheBlockBack) {
  draws = {{18, 0, 1}};
  session.onReset();
  SetBoard({".#"});
  PlaceOutcome outcome = Place(0, 1, 1);  // the 3 x 3 square would cover (0, 1)
  EXPECT_FALSE(outcome.Placed);
  EXPECT_TRUE(session.Tray().HasBlock(0));
  EXPECT_EQ(session.DraggingBlockIndex(), -1);
  EXPECT_EQ(session.Score().Score(), 0);
}

TEST_F(SessionTest, NothingFitsWithCoinsOffersTheContinueOnceThenThreeSingleCells) {
  wallet.coins = 50;
  draws = {{0, 18, 4}};
  session.onReset();
  // After the single cell goes to (0, 0), clearing nothing, the square and the bar fit nowhere.
  SetBoard(NoRoomForSquareOrBar);
  PlaceOutcome outcome = Place(0, 0, 0);
  ASSERT_TRUE(outcome.Placed);
  EXPECT_EQ(outcome.Lines, 0);
  EXPECT_EQ(outcome.Decision.Outcome, MoveOutcome::OfferContinue);
  EXPECT_EQ(session.State(), GameState::Gameover);
  EXPECT_TRUE(session.IsPlayOMC());

  ASSERT_TRUE(session.doOMCWithCoin());
  EXPECT_EQ(wallet.coins, 0);
  EXPECT_EQ(session.State(), GameState::Playing);
  EXPECT_EQ(session.Tray().OfferedTypes(), (TrayTypes{0, 0, 0}));
}

TEST_F(SessionTest, WithoutCoinsOrAdvertTheGameEnds) {
  wallet.coins = 49;
  cloud.best = 0;  // a first game always counts as a new best
  draws = {{0, 18, 4}};
  session.onReset();
  SetBoard(NoRoomForSquareOrBar);
  PlaceOutcome outcome = Place(0, 0, 0);
  EXPECT_EQ(outcome.Decision.Outcome, MoveOutcome::GameOver);
  EXPECT_EQ(outcome.Decision.Sound, MoveRules::SoundGameOverHighScore);
  EXPECT_TRUE(session.IsBreakBestScore());
  EXPECT_FALSE(session.doOMCWithCoin());
}

TEST_F(SessionTest, SaveAndRestoreKeepBoardTrayScoreTimerAndContinue) {
  draws = {{17, 3, 9}};
  session.onReset();
  Place(0, 4, 4);
  session.FixedUpdate(74.5f, 1);
  GameData saved;
  ASSERT_TRUE(session.onSaving(saved));
  EXPECT_TRUE(saved.HasSaved);
  EXPECT_FLOAT_EQ(saved.Duration, 74.5f);
  EXPECT_EQ(saved.CellType(4, 4), 17);
  EXPECT_EQ(saved.CellType(5, 5), 17);
  EXPECT_TRUE(saved.Blocks[0].IsEmpty);
  EXPECT_EQ(saved.Blocks[1].Type, 3);

  // Through the stored text, as the next start reads it.
  const GameData read = GameData::FromJson(GameData::ToJson(saved));
  mosaro_test::FakeWallet wallet2;
  GameSession next(wallet2, cloud);
  next.onReset(true);
  ASSERT_EQ(GameSession::ChooseSavedGame(read, false), SavedGameChoice::Restore);
  next.OnLoadGameData(read, 0);
  EXPECT_EQ(next.Board().SaveGrid(), session.Board().SaveGrid());
  EXPECT_EQ(next.Tray().OfferedTypes(), (TrayTypes{-1, 3, 9}));
  EXPECT_EQ(next.Score().Score(), 4);
  EXPECT_FLOAT_EQ(next.Timer(), 74.5f);
  EXPECT_TRUE(next.NeedShowHint());
}

TEST_F(SessionTest, SavingPutsADraggedBlockBackAndWritesNothingOnceOver) {
  draws = {{17, 3, 9}};
  session.onReset();
  ASSERT_TRUE(session.BeginDrag(1));
  GameData saved;
  session.onSaving(saved);
  EXPECT_FALSE(saved.Blocks[1].IsEmpty);
  EXPECT_EQ(session.DraggingBlockIndex(), -1);

  session.doGameover(0);
  GameData untouched;
  EXPECT_FALSE(session.onSaving(untouched));
  EXPECT_FALSE(untouched.HasSaved);
}

TEST_F(SessionTest, SavedGameOfTheOtherModeIsDiscarded) {
  GameData saved;
  saved.HasSaved = true;
  saved.IsTournamentMode = true;
  EXPECT_EQ(GameSession::ChooseSavedGame(saved, false), SavedGameChoice::Discarded);
  EXPECT_EQ(GameSession::ChooseSavedGame(saved, true), SavedGameChoice::Restore);
  saved.HasSaved = false;
  EXPECT_EQ(GameSession::ChooseSavedGame(saved, true), SavedGameChoice::None);
}

TEST_F(SessionTest, TimerStopsWhilePausedAndTheHintWaitsThreeSeconds) {
  draws = {{18, 1, 2}};
  session.onReset();
  // Only one 3 x 3 area is free: the square has exactly one position.
  SetBoard({"##########", "##########", "##########", "##########", "##########", "##########", "##########",
            "#######...", "#######...", "#######..."});
  session.ArmHint(100);
  session.SetPause(true);
  EXPECT_FALSE(session.FixedUpdate(0.02f, 104).has_value());
  EXPECT_FLOAT_EQ(session.Timer(), 0);
  session.SetPause(false);
  EXPECT_FALSE(session.FixedUpdate(0.02f, 103).has_value());
  const auto hint = session.FixedUpdate(0.02f, 103.01);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->Slot, 0);
  EXPECT_EQ(hint->Position, (BoardIndex{8, 8}));
  EXPECT_FALSE(session.NeedShowHint());
}

}  // namespace
