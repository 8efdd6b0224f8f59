// One whole game played by the greedy player with the real rules, checking their invariants after
// every placement.
#pragma once

#include <cstdint>
#include <string>

#include "game/gameplay/board/BoardModel.h"
#include "game/gameplay/deal/PieceDealer.h"
#include "game/gameplay/moves/MoveRules.h"
#include "game/gameplay/score/ScoreModel.h"

// A game of the rules without a screen: deal, place, score, move check, one continue when affordable.
class AutoGame {
 public:
  // A game whose trays come from a dealer seeded with seed; hasLBlock puts the L blocks in the pool.
  explicit AutoGame(uint64_t seed, bool hasLBlock = false);
  // Detaches the score from the board.
  ~AutoGame() { _score.CleanUp(); }
  AutoGame(const AutoGame&) = delete;
  AutoGame& operator=(const AutoGame&) = delete;

  // Plays one placement and the move check after it; false when the game is over (or a check failed).
  bool Step();
  // Plays until the game is over or maxPlacements placements were made; false when a check failed.
  bool Play(int maxPlacements = 1 << 30);
  // Plays until the board holds at least cells cells; false when the game ended first.
  bool PlayUntilFilled(int cells);

  // True once no block fits and no continue is left.
  bool IsOver() const { return _over; }
  // The first broken invariant, empty when all held.
  const std::string& Failure() const { return _failure; }
  // Placements made.
  int Placements() const { return _placements; }
  // The score.
  int Score() const { return _score.Score(); }
  // The continue was taken.
  bool ContinueUsed() const { return _continueUsed; }
  // The board.
  const BoardModel& Board() const { return _board; }
  // The tray.
  const TrayTypes& Tray() const { return _tray; }

 private:
  // Fills the tray with a new draw and checks it.
  void deal();
  // Records the first broken invariant and ends the game.
  void fail(std::string message);
  // Checks the invariants after a placement of cellCount cells.
  void checkAfterPlacement(int cellCount);

  // Trays.
  PieceDealer _dealer;
  // The board.
  BoardModel _board;
  // The score rules, listening to the board.
  ScoreModel _score;
  // The tray, EmptySlot where placed.
  TrayTypes _tray{};
  // Coins in the wallet (bonus labels credited at once).
  int _coins = 0;
  // The continue was taken.
  bool _continueUsed = false;
  // The game is over.
  bool _over = false;
  // Placements made.
  int _placements = 0;
  // Cells put on the board by placements.
  int _cellsPlaced = 0;
  // Cells removed by line clears, counted from the placement results.
  int _cellsRemoved = 0;
  // The score recomputed independently: cells + line points + board-cleared bonuses.
  int _expectedScore = 0;
  // The first broken invariant.
  std::string _failure;
};
