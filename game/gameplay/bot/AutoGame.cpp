/*
 * Plays whole games without a screen and checks the rules against totals it keeps itself. Each
 * step lets the greedy player choose a move, places the block, compares board and score with the
 * expected values, refills an empty tray and then asks the move rules whether the game goes on.
 * The first broken expectation is stored as the failure and ends the game, while running out of
 * moves ends it without one.
 */
#include "game/gameplay/bot/AutoGame.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/gameplay/bot/GreedyPlayer.h"

AutoGame::AutoGame(uint64_t seed, bool hasLBlock) : _dealer(seed, [hasLBlock] { return hasLBlock; }) {
  _score.Init(_board);
  _score.OnReset();
  deal();
}

void AutoGame::fail(std::string message) {
  // Later failures are dropped, so the message names the earliest broken expectation.
  if (_failure.empty())
    _failure = fmt::format("after placement {} (score {}): {}", _placements, _score.Score(), message);
  _over = true;
}

void AutoGame::deal() {
  const auto& drawn = _dealer.GetRandomBlocks();
  std::copy(drawn.begin(), drawn.end(), _tray.begin());
  if (_tray[0] == _tray[1] || _tray[0] == _tray[2] || _tray[1] == _tray[2])
    fail(fmt::format("tray {} {} {} holds a type twice", _tray[0], _tray[1], _tray[2]));
  if (_tray[2] == BlockHelper::HORIZONTAL_5_BLOCK) fail("the five-cell bar was dealt to the third slot");
}

// Must run once after each successful placement, because the running totals are advanced here
// before they are compared.
void AutoGame::checkAfterPlacement(int cellCount) {
  const PlacementResult& result = _board.LastPlacement();
  const int lines = result.RemovedLines;
  _cellsPlaced += cellCount;
  _cellsRemoved += static_cast<int>(result.RemovedCells.size());
  if (result.ClearedCells != static_cast<int>(result.RemovedCells.size()))
    fail(fmt::format("{} cells counted as cleared but {} removed", result.ClearedCells,
                     result.RemovedCells.size()));
  if (_board.CellCountOnBoard() != _cellsPlaced - _cellsRemoved)
    fail(fmt::format("{} cells on the board, expected {} placed - {} removed", _board.CellCountOnBoard(),
                     _cellsPlaced, _cellsRemoved));
  if (_board.ClearedBlocks() != _cellsRemoved)
    fail(fmt::format("ClearedBlocks {} but {} cells were removed", _board.ClearedBlocks(), _cellsRemoved));
  for (const RemovedCell& cell : result.RemovedCells)
    if (!_board.IsEmptyAt(cell.Row, cell.Column))
      fail(fmt::format("removed cell ({}, {}) is still occupied", cell.Row, cell.Column));
  for (int i = 0; i < BoardBits::Rows; ++i)
    if ((_board.Occupancy() & BoardBits::RowMask(i)) == BoardBits::RowMask(i) ||
        (_board.Occupancy() & BoardBits::ColumnMask(i)) == BoardBits::ColumnMask(i))
      fail(fmt::format("line {} stayed full", i));
  // One or two lines earn 10 points each; from three on, the sum is multiplied by lines - 1. A
  // nine-cell block removing three lines adds 9 + 3 * 10 * 2 = 69.
  _expectedScore += cellCount + lines * 10 * (lines >= 3 ? lines - 1 : 1);
  _coins += _score.LastScore().WalletCoins;
  if (result.BoardEmptied != _board.IsEmptyBoard() && lines > 0)
    fail("board-emptied flag disagrees with the board");
  if (_score.LastScore().BoardClearedBonusDue) {
    // The bonus lands one second later; the bot waits that long before its next move.
    const BoardClearedBonus bonus = _score.ApplyBoardClearedBonus();
    _expectedScore += bonus.Points;
    _coins += bonus.WalletCoins;
  }
  if (_score.Score() != _expectedScore)
    fail(fmt::format("score {} but placements and bonuses add up to {}", _score.Score(), _expectedScore));
}

bool AutoGame::Step() {
  if (_over) return false;
  const auto move = GreedyPlayer::ChooseMove(_board, _tray);
  if (!move) {
    _over = true;
    return false;
  }
  const BlockModel block(_tray[static_cast<size_t>(move->Slot)]);
  int lines = 0;
  // The move came from the positions listed as available, so a refusal means the listing and the
  // fit test disagree.
  if (!_board.PutBlockAt(block, move->Position.Row, move->Position.Column, lines)) {
    fail(fmt::format("type {} refused at ({}, {}) where it was listed as available", block.Type(),
                     move->Position.Row, move->Position.Column));
    return false;
  }
  // Counted before the checks, so a failure message includes the placement that caused it.
  ++_placements;
  checkAfterPlacement(block.CellCount());
  _tray[static_cast<size_t>(move->Slot)] = MoveRules::EmptySlot;
  // A new tray is dealt only when all slots are used, and before the move check, which must judge
  // the blocks playable next.
  if (std::all_of(_tray.begin(), _tray.end(), [](int t) { return t == MoveRules::EmptySlot; })) deal();
  // The checks or the deal may have failed, and then the move rules are not consulted.
  if (_over) return false;

  MoveCheckInputs inputs;
  inputs.Coins = _coins;
  inputs.ContinueUsed = _continueUsed;
  const MoveDecision decision = MoveRules::checkAvailableSlots(_board, _tray, lines, inputs);
  if (decision.Outcome == MoveOutcome::OfferContinue) {
    // The bot always pays for the continue it is offered.
    _continueUsed = decision.ContinueUsed;
    _coins -= MoveRules::ContinuePrice;
    _tray = MoveRules::ContinueTray;
  } else if (decision.Outcome == MoveOutcome::GameOver) {
    _over = true;
  }
  return !_over;
}

// The limit applies to the game's total placements, not to this call. A game that ends early still
// returns true if no check failed.
bool AutoGame::Play(int maxPlacements) {
  while (_placements < maxPlacements && Step()) {
  }
  return _failure.empty();
}

bool AutoGame::PlayUntilFilled(int cells) {
  while (_board.CellCountOnBoard() < cells)
    if (!Step()) return false;
  return true;
}
