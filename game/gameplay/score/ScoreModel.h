// The score rules of a game: points, bonus coins or stars, streaks and best-score announcements.
#pragma once

#include "game/gameplay/RulesEvent.h"
#include "game/gameplay/blocks/BlockModel.h"
#include "game/gameplay/score/ScoreValue.h"

class BoardModel;

// The score's part of the saved game, which the saved-game record maps field by field.
struct ScoreRecord {
  // The leaderboard best was announced in this game.
  bool IsBreakBestScore = false;
  // The all-time best was announced in this game.
  bool IsShowNewAllTimeBestScore = false;
  // Score.
  int Score = 0;
  // Bonus coins counted for this game.
  int EarnedCoins = 0;
  // Tournament stars earned in this game.
  int EarnedStars = 0;
};

// How one placement was scored: everything the score labels and the combo effect show.
struct PlacementScore {
  // Lines the placement removed (the combo index of the effect).
  int Lines = 0;
  // Points for the block's cells.
  int CellPoints = 0;
  // Points for the lines: lines x 10, times (lines - 1) from three lines on.
  int LinePoints = 0;
  // Hundreds crossed by the points added.
  int Diamonds = 0;
  // Bonus for the lines from the combo table.
  int ComboBonus = 0;
  // Diamonds + ComboBonus: the count on the bonus label (none when 0).
  int Bonus = 0;
  // True in a tournament: the bonus went to the game's stars instead of coins.
  bool BonusToStars = false;
  // Coins the bonus label adds to the wallet when its animation ends (0 in a tournament).
  int WalletCoins = 0;
  // The placement emptied the board: call ApplyBoardClearedBonus after the bonus delay.
  bool BoardClearedBonusDue = false;
  // The fifth single-line clear in a row was reached (OnClear5Lines was raised).
  bool Clear5Lines = false;
  // With Clear5Lines: the streak was of columns.
  bool Clear5LinesVertical = false;
};

// What the board-cleared bonus gave.
struct BoardClearedBonus {
  // True when a bonus was pending and has been applied.
  bool Applied = false;
  // Points added (100).
  int Points = 0;
  // Hundreds crossed, shown on the board-cleared bonus label.
  int Diamonds = 0;
  // Coins the label adds to the wallet (0 in a tournament; never counted in EarnedCoins).
  int WalletCoins = 0;
  // In a tournament the diamonds went to the stars; refresh the star label after the stars delay.
  bool StarsUpdateDue = false;
};

// The score controller's rules, owned by the score controller of the game screen.
class ScoreModel {
 public:
  // Points of the board-cleared bonus.
  static constexpr int BoardClearedPoints = 100;

  // Subscribes to the board's placements; each one is scored as it happens.
  void Init(BoardModel& board);
  // Stops listening to the board.
  void CleanUp();
  // Starts a game: counts, streaks, announcements and a pending board-cleared bonus cleared.
  void OnReset();

  // Sets the two best scores the running score is compared with (leaderboard best, all-time best);
  // the screen passes them at the start and restore of a game.
  void SetBestScores(int leaderboardBest, int allTimeBest);
  // Tournament games earn stars instead of coins.
  void SetTournamentMode(bool isTournamentMode) { _isTournamentMode = isTournamentMode; }

  // Scores a placement reported by the board (block, full rows, full columns, lines removed).
  void onTileChanged(const BlockModel& block, int row, int col, int removedLineCount);
  // Scores a placement of cellCount cells; boardEmptyNow tells whether it left the board empty.
  const PlacementScore& ScorePlacement(int cellCount, int fullRows, int fullColumns, bool boardEmptyNow);
  // Adds points and returns the hundreds crossed: floor((delta + old score mod 100) / 100).
  int addScore(int delta);
  // Applies a pending board-cleared bonus (the screen calls it one second after the placement).
  BoardClearedBonus ApplyBoardClearedBonus();
  // Number of board-cleared bonuses waiting to be applied.
  int PendingBoardClearedBonuses() const { return _pendingBoardCleared; }

  // The score.
  int Score() const { return _score.Get(); }
  // Bonus coins counted for this game.
  int EarnedCoins() const { return _earnedCoins.Get(); }
  // Tournament stars earned in this game.
  int EarnedStars() const { return _earnedStars.Get(); }
  // What both best-score labels show: the score once it passed the leaderboard best, else that best.
  int BestScoreLabel() const { return _bestScoreLabel; }
  // Length of the current streak of single-row clears.
  int RowStreak() const { return _rowContinueCount; }
  // Length of the current streak of single-column clears.
  int ColumnStreak() const { return _colContinueCount; }
  // The leaderboard best was announced in this game.
  bool HasShowBestScore() const { return _hasShowBestScore; }
  // The all-time best was announced in this game.
  bool HasShowATBestScore() const { return _hasShowATBestScore; }
  // How the last placement was scored.
  const PlacementScore& LastScore() const { return _lastScore; }

  // Writes the score's part of a saved game.
  void OnSaving(ScoreRecord& record) const;
  // Restores the score's part of a saved game, then refreshes the announcements.
  void OnLoadGameData(const ScoreRecord& record);

  // The score passed the leaderboard best for the first time in this game.
  RulesEvent<> OnNewBestScore;
  // The score passed the all-time best for the first time in this game (raised before OnNewBestScore).
  RulesEvent<> OnNewATBestScore;
  // Tournament stars of the game changed.
  RulesEvent<> OnUpdateStar;
  // Fifth single-line clear in a row; true when the streak was of columns.
  RulesEvent<bool> OnClear5Lines;
  // The score changed (the labels redraw).
  RulesEvent<int> OnScoreChanged;

 private:
  // Refreshes the best label and raises the announcements that are due.
  void updateScoreText();

  // The board listened to, or none.
  BoardModel* _board = nullptr;
  // Subscription id on the board's OnTileChanged.
  int _subscription = 0;
  // Score.
  ScoreInt _score;
  // Bonus coins counted for this game.
  ScoreInt _earnedCoins;
  // Tournament stars of this game.
  ScoreInt _earnedStars;
  // Streak of placements that each cleared exactly one row.
  int _rowContinueCount = 0;
  // Streak of placements that each cleared exactly one column.
  int _colContinueCount = 0;
  // Leaderboard best announced in this game.
  bool _hasShowBestScore = false;
  // All-time best announced in this game.
  bool _hasShowATBestScore = false;
  // The leaderboard best score (0: none yet).
  int _leaderboardBest = 0;
  // The player's all-time best score (0: none yet).
  int _allTimeBest = 0;
  // What the best labels show.
  int _bestScoreLabel = 0;
  // Tournament game.
  bool _isTournamentMode = false;
  // Board-cleared bonuses scheduled and not yet applied.
  int _pendingBoardCleared = 0;
  // How the last placement was scored.
  PlacementScore _lastScore;
};
