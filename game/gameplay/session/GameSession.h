// One game on the game screen as data: board, score, tray, rotate booster, state, timer and the
// turn cycle. The screen and its views drive it and animate what it reports.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "game/gameplay/board/BoardModel.h"
#include "game/gameplay/moves/MoveRules.h"
#include "game/gameplay/rotate/RotationBooster.h"
#include "game/gameplay/savegame/GameData.h"
#include "game/gameplay/score/ScoreModel.h"
#include "game/gameplay/session/IGameCloud.h"
#include "game/gameplay/session/IWallet.h"
#include "game/gameplay/session/TrayModel.h"

// Playing, or waiting for the continue offer or the game over.
enum class GameState { Playing = 0, Gameover = 1 };

// What a release over the board did.
struct PlaceOutcome {
  // The block fitted and was placed.
  bool Placed = false;
  // Tray slot the block came from.
  int Slot = -1;
  // Lines the placement removed.
  int Lines = 0;
  // The rotate booster's bookkeeping (booster used, blocks turned back).
  RotationCompletion Rotation;
  // A fresh set of three was drawn.
  bool Spawned = false;
  // The move check's decision (checked after the refill).
  MoveDecision Decision;
  // The rotate suggestion is due (play on, never used the booster, a rotation would fit).
  bool RotateSuggestion = false;
};

// What opening the screen found in the saved game.
enum class SavedGameChoice {
  // Nothing to restore.
  None,
  // A game of the other mode: discarded (its tournament stars are posted when positive).
  Discarded,
  // Restore it.
  Restore,
};

// The state of the game on screen and its turn cycle.
class GameSession {
 public:
  // Delay of the move check after a placement that removed lines.
  static constexpr float MoveCheckDelayAfterClear = 1.0500001f;

  // A session spending from the wallet and reading the backend client's caches (both outlive it).
  GameSession(IWallet& wallet, IGameCloud& cloud);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Answers whether a rewarded advert is loaded (empty: none ever is).
  std::function<bool()> RewardedAdLoaded;
  // The profile's all-time best score (empty: none).
  std::function<int()> AllTimeBestScore;
  // Draws the next three types (empty: the shared dealer).
  std::function<std::vector<int>()> DrawBlocks;

  // --- games ---
  // A new game: tray, score, board and banner state reset, a fresh set drawn, state Playing, timer 0.
  // hasSavedGame tells the rotate booster whether a purchase count is to be restored.
  void onReset(bool hasSavedGame = false);
  // A new game after game over, restart or a tournament popup: the booster's purchase count starts
  // at 0 first.
  void StartNewGame();
  // What to do with the saved game on opening, in tournament mode or not.
  static SavedGameChoice ChooseSavedGame(const GameData& saved, bool isTournamentMode);
  // Restores a saved game at time now (seconds since the screen loaded): score, board, tray, flags,
  // timer; the idle hint is armed.
  void OnLoadGameData(const GameData& saved, double now);
  // Fills the saved-game record unless the game is over; returns false when nothing was written.
  // Rotations in progress are undone first (the returned restores are for the views) and a
  // dragged block is back in its slot.
  bool onSaving(GameData& gameData, std::vector<SlotRestore>* restores = nullptr);

  // --- dragging and placing ---
  // Takes the slot's block out of the tray for dragging; false when the slot holds none.
  bool BeginDrag(int slot);
  // The dragged block goes back to its slot.
  void PutDraggingBlockBack();
  // Releases the dragged block with its anchor at the board position, at time now. Places it where
  // it fits and runs the turn cycle: rotation bookkeeping, refill, move check, rotate suggestion,
  // idle hint; otherwise puts it back.
  PlaceOutcome ReleaseAt(BoardIndex at, double now);

  // --- after the move check ---
  // Pays the continue with coins (false when the wallet cannot), then continues.
  bool doOMCWithCoin();
  // Continues: state Playing, rotation ended, the tray replaced by three single cells.
  RotationCompletion corOMC();
  // The game over once the continue offer was refused: banner decision with the delay.
  MoveDecision doGameover(float delay);

  // --- time ---
  // A fixed-rate step of dt seconds at time now: the timer runs while not paused; returns the hint
  // to show when idle for more than 3 s.
  std::optional<HintChoice> FixedUpdate(float dt, double now);
  // A popup that pauses the game opened or closed.
  void SetPause(bool pause) { _isPause = pause; }
  // Stops the idle hint (a drag began or the rotate suggestion started).
  void ClearHint() { _needShowHint = false; }
  // Arms the idle hint from time now.
  void ArmHint(double now);

  // --- reads ---
  BoardModel& Board() { return _board; }
  const BoardModel& Board() const { return _board; }
  ScoreModel& Score() { return _score; }
  const ScoreModel& Score() const { return _score; }
  TrayModel& Tray() { return _tray; }
  const TrayModel& Tray() const { return _tray; }
  RotationBooster& Rotation() { return _rotation; }
  GameState State() const { return _gameState; }
  float Timer() const { return _timer; }
  bool IsPause() const { return _isPause; }
  bool IsPlayOMC() const { return _isPlayOMC; }
  bool IsBreakBestScore() const { return _isBreakBestScore; }
  // Marks the game as having broken the leaderboard best (its banner has been shown).
  void SetBreakBestScore() { _isBreakBestScore = true; }
  // Whether a best-score banner is playing (the no-more-moves banner waits longer then).
  bool IsShowBestScoreEffect() const { return _isShowBestScoreEffect; }
  void SetShowBestScoreEffect(bool running) { _isShowBestScoreEffect = running; }
  bool IsTournamentMode() const { return _isTournamentMode; }
  void SetTournamentMode(bool tournament);
  bool NeedShowHint() const { return _needShowHint; }
  // Slot of the dragged block, -1 when none.
  int DraggingBlockIndex() const { return _draggingBlockIndex; }
  // The move check's inputs as they are now.
  MoveCheckInputs CheckInputs() const;

 private:
  // Hands the score rules the two best scores of the moment.
  void refreshBestScores();
  // Runs the rotation bookkeeping and draws a fresh set when the tray is empty.
  bool updateDraggableObjects(RotationCompletion* rotation);

  IWallet& _wallet;
  IGameCloud& _cloud;
  BoardModel _board;
  ScoreModel _score;
  TrayModel _tray;
  RotationBooster _rotation;
  GameState _gameState = GameState::Playing;
  bool _isPlayOMC = false;
  bool _isBreakBestScore = false;
  bool _isShowBestScoreEffect = false;
  bool _isTournamentMode = false;
  int _draggingBlockIndex = -1;
  float _timer = 0;
  bool _isPause = false;
  bool _needShowHint = false;
  // Time from which idle time is counted; the largest value until first set, so no hint can come.
  double _lastTouch = std::numeric_limits<double>::max();
};
