/*
 * Turns the placements a board reports into points, bonus coins or stars, and streak counts. A
 * board event reaches ScorePlacement, which adds the points through addScore, so the score and
 * best-score events go out before the bonus and the streak are settled. An emptied board just
 * queues a bonus, which ApplyBoardClearedBonus pays out later. SetBestScores has to come before
 * OnReset or OnLoadGameData, because both copy the stored leaderboard best into the label.
 */
#include "game/gameplay/score/ScoreModel.h"

#include <algorithm>

#include "game/gameplay/GameConstants.h"
#include "game/gameplay/board/BoardModel.h"

void ScoreModel::Init(BoardModel& board) {
  // Drops an earlier subscription first, so a second Init does not leave the old board calling
  // this model.
  CleanUp();
  _board = &board;
  _subscription = board.OnTileChanged.Subscribe([this](const BlockModel& block, int row, int col, int lines) {
    onTileChanged(block, row, col, lines);
  });
}

void ScoreModel::CleanUp() {
  if (_board != nullptr) _board->OnTileChanged.Unsubscribe(_subscription);
  _board = nullptr;
  _subscription = 0;
}

void ScoreModel::OnReset() {
  _rowContinueCount = 0;
  _colContinueCount = 0;
  _score.Set(0);
  _earnedCoins.Set(0);
  _earnedStars.Set(0);
  _hasShowBestScore = false;
  _hasShowATBestScore = false;
  _pendingBoardCleared = 0;
  _lastScore = {};
  _bestScoreLabel = _leaderboardBest;
  OnScoreChanged.Raise(Score());
}

void ScoreModel::SetBestScores(int leaderboardBest, int allTimeBest) {
  _leaderboardBest = leaderboardBest;
  _allTimeBest = allTimeBest;
  _bestScoreLabel = std::max(_bestScoreLabel, leaderboardBest);
}

void ScoreModel::onTileChanged(const BlockModel& block, int row, int col, int removedLineCount) {
  const bool boardEmpty = _board != nullptr && _board->IsEmptyBoard();
  // The board reports rows and columns separately; their sum is the line count it also passes.
  (void)removedLineCount;
  ScorePlacement(block.CellCount(), row, col, boardEmpty);
}

const PlacementScore& ScoreModel::ScorePlacement(int cellCount, int fullRows, int fullColumns,
                                                 bool boardEmptyNow) {
  using Config = GameConstants::GameplayConfig;
  PlacementScore& s = _lastScore;
  s = {};
  const int n = fullRows + fullColumns;
  s.Lines = n;
  s.CellPoints = cellCount;
  // Two lines give 2 x 10 = 20 points, three give 3 x 10 x 2 = 60 and four give 4 x 10 x 3 = 120.
  s.LinePoints = n * 10 * (n >= 3 ? n - 1 : 1);
  if (n >= 1 && boardEmptyNow) {
    s.BoardClearedBonusDue = true;
    ++_pendingBoardCleared;
  }
  s.Diamonds = addScore(s.CellPoints + s.LinePoints);
  s.ComboBonus =
      Config::DiamondExtractCombo[static_cast<size_t>(std::clamp(n, 0, Config::MaxLinesPerPlacement))];
  s.Bonus = s.Diamonds + s.ComboBonus;
  if (s.Bonus > 0) {
    if (_isTournamentMode) {
      s.BonusToStars = true;
      _earnedStars.Add(s.Bonus);
      OnUpdateStar.Raise();
    } else {
      s.WalletCoins = s.Bonus;
      _earnedCoins.Add(s.Bonus);
    }
  }
  // A placement without lines leaves both streaks alone, so they count clears in a row, not
  // placements in a row.
  if (n >= 1) {
    if (n != 1) {
      _rowContinueCount = 0;
      _colContinueCount = 0;
    } else if (fullRows == 1) {
      ++_rowContinueCount;
      _colContinueCount = 0;
    } else {
      ++_colContinueCount;
      _rowContinueCount = 0;
    }
    // Equality makes the event fire once per streak: the sixth single-line clear counts on to 6
    // and stays silent.
    if (_rowContinueCount == 5 || _colContinueCount == 5) {
      s.Clear5Lines = true;
      s.Clear5LinesVertical = _colContinueCount == 5;
      OnClear5Lines.Raise(s.Clear5LinesVertical);
    }
  }
  return s;
}

int ScoreModel::addScore(int delta) {
  const int old = _score.Get();
  _score.Add(delta);
  updateScoreText();
  // The old score's last two digits carry over: 270 plus 45 gives (45 + 70) / 100 = 1, because 300
  // was passed.
  return (delta + old % 100) / 100;
}

BoardClearedBonus ScoreModel::ApplyBoardClearedBonus() {
  BoardClearedBonus bonus;
  if (_pendingBoardCleared <= 0) return bonus;
  --_pendingBoardCleared;
  bonus.Applied = true;
  bonus.Points = BoardClearedPoints;
  bonus.Diamonds = addScore(BoardClearedPoints);
  if (_isTournamentMode) {
    _earnedStars.Add(bonus.Diamonds);
    bonus.StarsUpdateDue = true;
  } else {
    bonus.WalletCoins = bonus.Diamonds;
  }
  return bonus;
}

void ScoreModel::updateScoreText() {
  const int score = _score.Get();
  OnScoreChanged.Raise(score);
  if (_allTimeBest > 0 && score > _allTimeBest && !_hasShowATBestScore) {
    // Set before raising, so a handler that changes the score cannot trigger the announcement
    // again.
    _hasShowATBestScore = true;
    OnNewATBestScore.Raise();
  }
  if (_leaderboardBest > 0 && score > _leaderboardBest) {
    _bestScoreLabel = score;
    if (!_hasShowBestScore) {
      _hasShowBestScore = true;
      OnNewBestScore.Raise();
    }
  }
}

void ScoreModel::OnSaving(ScoreRecord& record) const {
  record.IsBreakBestScore = _hasShowBestScore;
  record.IsShowNewAllTimeBestScore = _hasShowATBestScore;
  record.Score = _score.Get();
  record.EarnedCoins = _earnedCoins.Get();
  record.EarnedStars = _earnedStars.Get();
}

void ScoreModel::OnLoadGameData(const ScoreRecord& record) {
  _hasShowBestScore = record.IsBreakBestScore;
  _hasShowATBestScore = record.IsShowNewAllTimeBestScore;
  // A tampered or damaged record must not bring negative counts into the hundreds arithmetic.
  _score.Set(std::max(0, record.Score));
  _earnedCoins.Set(std::max(0, record.EarnedCoins));
  _earnedStars.Set(std::max(0, record.EarnedStars));
  _pendingBoardCleared = 0;
  _bestScoreLabel = _leaderboardBest;
  // The flags were restored above, so an announcement made before the save is not repeated, while
  // the label catches up with a score beyond the best.
  updateScoreText();
}
