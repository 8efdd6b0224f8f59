/*
 * Runs the rules of one game over board, score, tray and rotation booster, without drawing.
 * BeginDrag takes a block out of the tray, and ReleaseAt either returns it or places it, refills
 * the tray and decides whether play goes on. The game state gates saving, and a few flags feed
 * MoveRules through CheckInputs. onReset should run before OnLoadGameData, which sets neither the
 * game state nor the dragged slot and adds to the timer.
 */
#include "game/gameplay/session/GameSession.h"

#include "game/app/storage/XPlayerPrefs.h"
#include "game/gameplay/GameConstants.h"
#include "game/gameplay/blocks/BlockHelper.h"

GameSession::GameSession(IWallet& wallet, IGameCloud& cloud)
    : _wallet(wallet), _cloud(cloud), _rotation(wallet) {
  // Placements are scored through this subscription, so ReleaseAt makes no scoring call of its
  // own.
  _score.Init(_board);
}

GameSession::~GameSession() {
  _score.CleanUp();
}

void GameSession::SetTournamentMode(bool tournament) {
  _isTournamentMode = tournament;
  _score.SetTournamentMode(tournament);
}

void GameSession::onReset(bool hasSavedGame) {
  _isBreakBestScore = false;
  _tray.OnReset();
  _rotation.initRotation(hasSavedGame);
  _draggingBlockIndex = -1;
  _isPlayOMC = false;
  // Must precede the score reset, which copies the leaderboard best into the label.
  refreshBestScores();
  _score.OnReset();
  _board.OnReset();
  updateDraggableObjects(nullptr);
  _gameState = GameState::Playing;
  _timer = 0;
  _needShowHint = false;
}

void GameSession::StartNewGame() {
  _rotation.ResetUsedRotationCount();
  onReset(false);
}

SavedGameChoice GameSession::ChooseSavedGame(const GameData& saved, bool isTournamentMode) {
  if (!saved.HasSaved) return SavedGameChoice::None;
  // A game saved in a tournament is not restored into a normal game, nor the other way round.
  if (saved.IsTournamentMode != isTournamentMode) return SavedGameChoice::Discarded;
  return SavedGameChoice::Restore;
}

void GameSession::OnLoadGameData(const GameData& saved, double now) {
  // The score compares the restored points with both bests as it loads, so these have to be
  // current.
  refreshBestScores();
  ScoreRecord score;
  score.IsBreakBestScore = saved.IsBreakBestScore;
  score.IsShowNewAllTimeBestScore = saved.IsShowNewAllTimeBestScore;
  score.Score = saved.Score;
  score.EarnedCoins = saved.EarnedCoins;
  score.EarnedStars = saved.EarnedStars;
  _score.OnLoadGameData(score);

  BoardRecord board;
  board.ClearedBlocks = saved.ClearedBlocks;
  board.Grid.resize(GameData::GridSize);
  for (int row = 0; row < GameData::GridSize; ++row) {
    auto& cells = board.Grid[static_cast<size_t>(row)];
    cells.resize(GameData::GridSize);
    for (int col = 0; col < GameData::GridSize; ++col)
      cells[static_cast<size_t>(col)] = saved.CellType(row, col);
  }
  _board.OnLoadGameData(board);

  _tray.loadBlocks(saved);
  _isBreakBestScore = saved.IsBreakBestScore;
  _isPlayOMC = saved.HasUsedOMC;
  _timer += saved.Duration;
  ArmHint(now);
}

bool GameSession::onSaving(GameData& gameData, std::vector<SlotRestore>* restores) {
  if (_gameState == GameState::Gameover) return false;
  // A block in the hand has an empty slot; putting it back first gets it into the saved tray.
  PutDraggingBlockBack();
  // Unfinished turns are undone before the tray is written, and the restores let the views follow.
  auto undone = _rotation.deactiveRotationAndResetBlocks(_tray);
  if (restores) *restores = std::move(undone);

  ScoreRecord score;
  _score.OnSaving(score);
  gameData.IsBreakBestScore = score.IsBreakBestScore;
  gameData.IsShowNewAllTimeBestScore = score.IsShowNewAllTimeBestScore;
  gameData.Score = score.Score;
  gameData.EarnedCoins = score.EarnedCoins;
  gameData.EarnedStars = score.EarnedStars;

  BoardRecord board;
  _board.OnSaving(board);
  gameData.ClearedBlocks = board.ClearedBlocks;
  // Cleared first, so cells the board record does not cover keep their default.
  gameData.Grid = GameData::Board{};
  for (int row = 0; row < GameData::GridSize && row < static_cast<int>(board.Grid.size()); ++row) {
    const auto& cells = board.Grid[static_cast<size_t>(row)];
    for (int col = 0; col < GameData::GridSize && col < static_cast<int>(cells.size()); ++col)
      gameData.Grid.Cells[static_cast<size_t>(row)].Cells[static_cast<size_t>(col)].Type =
          cells[static_cast<size_t>(col)];
  }

  _tray.OnSaving(gameData);
  gameData.Duration = _timer;
  gameData.HasUsedOMC = _isPlayOMC;
  gameData.IsTournamentMode = _isTournamentMode;
  gameData.HasSaved = true;
  return true;
}

bool GameSession::BeginDrag(int slot) {
  if (!_tray.HasBlock(slot)) return false;
  _needShowHint = false;
  // The tray has to remember the type of an emptied slot: ReleaseAt still asks for it, and Fill
  // gets just the slot number.
  _tray.Empty(slot);
  _draggingBlockIndex = slot;
  return true;
}

void GameSession::PutDraggingBlockBack() {
  if (_draggingBlockIndex < 0) return;
  _tray.Fill(_draggingBlockIndex);
  _draggingBlockIndex = -1;
}

PlaceOutcome GameSession::ReleaseAt(BoardIndex at, double now) {
  PlaceOutcome outcome;
  outcome.Slot = _draggingBlockIndex;
  if (_draggingBlockIndex < 0) return outcome;
  const int type = _tray.TypeAt(_draggingBlockIndex);
  const BlockModel block(type);
  if (!_board.CanPutBlockAt(block, at.Row, at.Column)) {
    PutDraggingBlockBack();
    return outcome;
  }
  _rotation.PutBlockSuccess(type, _draggingBlockIndex);
  int removedLines = 0;
  _board.PutBlockAt(block, at.Row, at.Column, removedLines);
  _draggingBlockIndex = -1;
  outcome.Placed = true;
  outcome.Lines = removedLines;
  // The tray is refilled before the move check, so after the last block the decision looks at the
  // new blocks rather than an empty tray.
  outcome.Spawned = updateDraggableObjects(&outcome.Rotation);

  outcome.Decision =
      MoveRules::checkAvailableSlots(_board, _tray.OfferedTypes(), removedLines, CheckInputs());
  switch (outcome.Decision.Outcome) {
    case MoveOutcome::PlayOn:
      outcome.RotateSuggestion = MoveRules::checkShowRotateOnboarding(
          _board, _tray.OfferedTypes(), XPlayerPrefs::GetBool(RotationBooster::KeyDidUseRotate));
      if (outcome.RotateSuggestion)
        _needShowHint = false;
      else
        ArmHint(now);
      break;
    case MoveOutcome::OfferContinue:
      // Counted as used from the offer on, so CheckInputs reports it even if the player declines;
      // the Gameover state also blocks saving until play resumes.
      _isPlayOMC = true;
      _gameState = GameState::Gameover;
      break;
    case MoveOutcome::GameOver:
      _isBreakBestScore = _isBreakBestScore || outcome.Decision.IsBreakBestScore;
      _gameState = GameState::Gameover;
      break;
  }
  return outcome;
}

bool GameSession::doOMCWithCoin() {
  if (_wallet.Coin() < MoveRules::ContinuePrice) return false;
  _wallet.CosumeCoin(MoveRules::ContinuePrice);
  corOMC();
  return true;
}

RotationCompletion GameSession::corOMC() {
  _gameState = GameState::Playing;
  // The rotation is completed on the old tray, before its blocks are replaced.
  RotationCompletion completion = _rotation.CompleteRotationIfAny(_tray);
  const auto& tray = MoveRules::ContinueTray;
  _tray.SpawnNewBlocks(std::vector<int>(tray.begin(), tray.end()));
  return completion;
}

MoveDecision GameSession::doGameover(float delay) {
  MoveDecision decision = MoveRules::doGameover(delay, CheckInputs());
  // Once true, the flag stays true until the next reset or load, so a later decision cannot take
  // the record back.
  _isBreakBestScore = _isBreakBestScore || decision.IsBreakBestScore;
  _gameState = GameState::Gameover;
  return decision;
}

std::optional<HintChoice> GameSession::FixedUpdate(float dt, double now) {
  if (_isPause) return std::nullopt;
  _timer += dt;
  // The idle time must exceed the limit, and clearing the flag below gives one hint per ArmHint.
  if (!_needShowHint || now - _lastTouch <= GameConstants::Timing::HintIdleSeconds) return std::nullopt;
  _needShowHint = false;
  return MoveRules::checkShowHint(_board, _tray.OfferedTypes());
}

void GameSession::ArmHint(double now) {
  _needShowHint = true;
  _lastTouch = now;
}

MoveCheckInputs GameSession::CheckInputs() const {
  MoveCheckInputs inputs;
  inputs.Coins = _wallet.Coin();
  inputs.RewardedAdLoaded = RewardedAdLoaded ? RewardedAdLoaded() : false;
  inputs.ContinueUsed = _isPlayOMC;
  inputs.LeaderboardBest = _cloud.BestScore();
  inputs.IsBreakBestScore = _isBreakBestScore;
  inputs.BestScoreEffectRunning = _isShowBestScoreEffect;
  return inputs;
}

bool GameSession::updateDraggableObjects(RotationCompletion* rotation) {
  // Completed before the refill check, while the tray still holds the blocks that were turned.
  RotationCompletion completion = _rotation.CompleteRotationIfAny(_tray);
  if (rotation) *rotation = std::move(completion);
  if (!_tray.NeedSpawnNewBlock()) return false;
  if (DrawBlocks)
    _tray.SpawnNewBlocks(DrawBlocks());
  else
    _tray.SpawnNewBlocks(BlockHelper::GetRandomBlocks());
  return true;
}

void GameSession::refreshBestScores() {
  // A missing hook gives 0, which the score model takes as no all-time best, so nothing is
  // announced for it.
  _score.SetBestScores(_cloud.BestScore(), AllTimeBestScore ? AllTimeBestScore() : 0);
}
