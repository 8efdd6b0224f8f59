/*
 * Plays the tutorial as one coroutine, run(), which loads a board, sets up each step and then
 * polls _isSubStepCompleted. Drops, automatic placements, board changes and the popup button do
 * not advance the step themselves: they set that flag and the loop picks it up. OnActive has to
 * come before OnShown, because it clears the completed state that would otherwise hide every step.
 * The natural end and the skip button meet in complete(), which hands over to the game screen.
 */
#include "game/gameplay/tutorial/TutorialStepEngine.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

// How long one pulse of the markers lasts for each kind of gameplay step.
float pulseSecondsFor(TutorialType type) {
  // The guided value equals the length of one pass of the hand's loop, so markers and hand keep
  // the same rhythm.
  switch (type) {
    case TutorialType::GameplayWithGuide:
      return 2.5f;
    case TutorialType::GameplayAuto:
      return 2.35f;
    default:
      return 1.0f;
  }
}

}  // namespace

TutorialStepEngine::TutorialStepEngine(std::vector<TutorialData> tutorialDatas, ITutorialView& view,
                                       ITutorialServices& services, Profile::ProfileService& profile)
    : _tutorialDatas(std::move(tutorialDatas)), _view(view), _services(services), _profile(profile) {
  // The handler captures this, so the subscription must not outlive the engine; the destructor
  // removes it.
  _tileChangedSubscription =
      _board.OnTileChanged.Subscribe([this](const BlockModel&, int, int, int lines) { onTileChanged(lines); });
}

TutorialStepEngine::~TutorialStepEngine() {
  _routines.StopAll();
  _board.OnTileChanged.Unsubscribe(_tileChangedSubscription);
}

void TutorialStepEngine::OnActive() {
  // If the screen is activated again before the tutorial completes, a second borrow would
  // overwrite the player's saved theme with the tutorial's own.
  if (!_hasBorrowedTheme) {
    _profile.SetThemeForTutorial(_theme, _themeColor);
    _hasBorrowedTheme = true;
  }
  _tray.assign(GameData::BlockSlots, GameData::Block{});
  _board.OnReset();
  // Read now because both endings call PassTutorial, after which the profile could no longer tell
  // a first run.
  _isFirstTimePlayTutorial = !_profile.HasPlayTutorial();
  _isCompleted = false;
}

// Stops a routine that is still running before starting another, so showing the screen again
// begins at the first board with a single loop.
void TutorialStepEngine::OnShown() {
  _currentStep = 0;
  _currentSubStep = -1;
  _routines.Stop(_running);
  _running = _routines.Start(run());
  _services.TrackTutorialBegin();
  _services.HideBanner();
}

void TutorialStepEngine::OnHidden() {
  _routines.StopAll();
  _running = {};
  _board.OnReset();
  _tray.assign(GameData::BlockSlots, GameData::Block{});
}

const TutorialStep* TutorialStepEngine::CurrentTutorialStep() const {
  if (_isCompleted || _currentStep < 0 || _currentStep >= static_cast<int>(_tutorialDatas.size())) return nullptr;
  const auto& steps = _tutorialDatas[static_cast<size_t>(_currentStep)].Steps;
  if (_currentSubStep < 0 || _currentSubStep >= static_cast<int>(steps.size())) return nullptr;
  return &steps[static_cast<size_t>(_currentSubStep)];
}

// A completed step counts as no step, which keeps a late drop or a second placement from acting
// during the wait for the next poll. With draggableOnly, automatic steps are left out too, so the
// player cannot drag their block.
const TutorialStep* TutorialStepEngine::currentGameplayStep(bool draggableOnly) const {
  const TutorialStep* step = CurrentTutorialStep();
  if (step == nullptr || _isSubStepCompleted || !step->IsGameplay()) return nullptr;
  if (draggableOnly && step->Type == TutorialType::GameplayAuto) return nullptr;
  return step;
}

engine::Routine TutorialStepEngine::run() {
  // The login only matters to players who may still be new; nobody waits for it.
  if (_profile.TutorialPLayTimes() <= 2 && !_services.IsLoggedIn()) _services.StartLogin();

  const int boards = static_cast<int>(_tutorialDatas.size());
  // The loop counters are members because input handlers find the current step through them.
  // References to boards and steps stay valid across the waits, since the list is not changed
  // after construction.
  for (_currentStep = 0; _currentStep < boards; ++_currentStep) {
    const TutorialData& data = _tutorialDatas[static_cast<size_t>(_currentStep)];
    // With -1 there is no current step, so drags and popup taps are ignored while the board is
    // loaded and during the gap.
    _currentSubStep = -1;
    loadBoard(data);
    _view.SetBoardAndBlocksVisible(!data.HideBoardAndBlocks);
    _view.HidePulseMarkers();
    // Together with the wait at the end of the previous board this makes 1 s: half a second on the
    // finished board, half a second on the new one.
    if (_currentStep > 0) co_await engine::WaitForSeconds{BoardGapSeconds};

    for (_currentSubStep = 0; _currentSubStep < static_cast<int>(data.Steps.size()); ++_currentSubStep) {
      const TutorialStep& step = data.Steps[static_cast<size_t>(_currentSubStep)];
      _isSubStepCompleted = false;
      _needCheckAndResumeHandTweener = false;
      _view.SetSkipVisible(!step.DisableSkip);
      // The body only sets the step up; the loop below does the waiting for the player.
      engine::Routine body = step.IsGameplay() ? gameplayStep(step) : popupStep(step);
      co_await body;
      // A completion is noticed up to about 0.15 s late. The hand's return uses the same poll:
      // after a wrong drop at 10.0 s it comes back at the first check from 13.0 s on.
      while (!_isSubStepCompleted) {
        co_await engine::WaitForSeconds{StepPollSeconds};
        if (_needCheckAndResumeHandTweener &&
            _services.Now() - _lastTimeCheckHandTweener >= HandReturnSeconds) {
          _view.ResumeHand();
          _needCheckAndResumeHandTweener = false;
        }
      }
    }
    _services.TrackTutorialStep(data.Name);
    if (_currentStep + 1 < boards) co_await engine::WaitForSeconds{BoardGapSeconds};
  }
  _currentSubStep = -1;
  co_await engine::WaitForSeconds{FinishDelaySeconds};
  _view.StopHand();
  finishTutorial();
}

// Resizing pads a short block list with default blocks and cuts a long one, so the tray has
// exactly BlockSlots entries. The view is told last, when board and tray are both ready.
void TutorialStepEngine::loadBoard(const TutorialData& data) {
  _board.loadBoard(data.Grid);
  _tray = data.Blocks;
  _tray.resize(GameData::BlockSlots);
  _view.LoadBoard(_board, _tray);
}

engine::Routine TutorialStepEngine::popupStep(const TutorialStep& step) {
  _view.PreparePopup(step);
  if (!step.SoundId.empty()) _services.PlaySound(step.SoundId, 1.0f);
  _view.ShowHint("");
  co_await engine::NextFrame{};
  _view.GrowPopup();
  co_await engine::WaitForSeconds{PopupGrowSeconds};
  if (step.EffectType != PopUpEffectType::None && !_view.ShowPopupEffect(step.EffectType))
    engine::Log::Warning("Tutorial popup effect {} is not on the card", static_cast<int>(step.EffectType));
}

engine::Routine TutorialStepEngine::gameplayStep(const TutorialStep& step) {
  _view.HidePopup();
  _view.ShowHint(TutorialLineBreaks(step.Message));
  // Kept apart from the step so that OnDrop can compare against it; it has to be set before the
  // block can be dropped.
  _currentTargetIndex = step.Target;
  _view.FocusTrayBlock(step.BlockIndex, step.Type != TutorialType::GameplayAuto);
  _view.StartHand(step);
  _view.ShowPulseMarkers(step.HighlightIndexes, pulseSecondsFor(step.Type));
  co_await engine::NextFrame{};
}

// The range check comes before the tray lookup, so any slot number may be passed, including a
// negative one.
bool TutorialStepEngine::CanDrag(int slot) const {
  const TutorialStep* step = currentGameplayStep(true);
  return step != nullptr && step->BlockIndex == slot && slot >= 0 && slot < static_cast<int>(_tray.size()) &&
         !_tray[static_cast<size_t>(slot)].IsEmpty;
}

void TutorialStepEngine::OnBeginDrag(int slot) {
  if (CanDrag(slot)) _view.PauseHand();
}

bool TutorialStepEngine::OnDrop(int slot, BoardIndex position) {
  const TutorialStep* step = currentGameplayStep(true);
  if (step == nullptr || !CanDrag(slot)) {
    // The step ended while the block was held (or it was never the step's block): it just goes home.
    _view.ReturnBlockToSlot(slot);
    return false;
  }
  // Fitting on the board is not enough: a legal place other than the target is treated as a wrong
  // drop.
  const BlockModel block(_tray[static_cast<size_t>(slot)].Type);
  if (position == _currentTargetIndex && _board.CanPutBlockAt(block, position.Row, position.Column)) {
    _view.HidePulseMarkers();
    _view.StopHand();
    _view.ShowHint("");
    placeCurrentBlock(*step);
    _services.PlaySound("sfx_drop_block", 1.0f);
    _isSubStepCompleted = true;
    return true;
  }
  _view.ReturnBlockToSlot(slot);
  _services.PlaySound("sfx_wrong_block", 1.0f);
  // Another wrong drop sets the time again, so the 3 s count from the latest one.
  _needCheckAndResumeHandTweener = true;
  _lastTimeCheckHandTweener = _services.Now();
  return false;
}

// Called from the hand's sequence. The check makes a late call harmless once the step is over or
// the tutorial has been skipped.
void TutorialStepEngine::PlaceAutomatically() {
  const TutorialStep* step = currentGameplayStep(false);
  if (step == nullptr || step->Type != TutorialType::GameplayAuto) return;
  _view.HidePulseMarkers();
  placeCurrentBlock(*step);
}

// The view places through this engine's own board, whose change event reaches onTileChanged and
// shows the combo. The slot is emptied only if the view accepted the block.
void TutorialStepEngine::placeCurrentBlock(const TutorialStep& step) {
  auto& slot = _tray[static_cast<size_t>(step.BlockIndex)];
  // The loader has played every step on its board, so the target always takes the block; should it
  // not, the step still ends rather than leave the player stuck.
  if (_view.PutBlockAt(step.BlockIndex, slot.Type, step.Target)) slot.IsEmpty = true;
  _isSubStepCompleted = true;
}

void TutorialStepEngine::onTileChanged(int lines) {
  _isSubStepCompleted = true;
  _view.ShowComboEffect(lines);
}

void TutorialStepEngine::OnPopupButton() {
  const TutorialStep* step = CurrentTutorialStep();
  // A second tap during the poll delay finds the step completed and does not shrink the card
  // twice.
  if (step == nullptr || step->IsGameplay() || _isSubStepCompleted) return;
  _isSubStepCompleted = true;
  _view.ShrinkPopup();
}

void TutorialStepEngine::OnSkip() {
  if (_isCompleted) return;
  const TutorialStep* step = CurrentTutorialStep();
  if (step != nullptr && step->DisableSkip) return;
  // After the last board _currentStep equals the number of boards, so a skip during the finishing
  // delay reports an empty name instead of reading past the end.
  const bool onBoard = _currentStep >= 0 && _currentStep < static_cast<int>(_tutorialDatas.size());
  _services.TrackTutorialSkip(onBoard ? _tutorialDatas[static_cast<size_t>(_currentStep)].Name : "");
  // Stopping the routine first keeps run() from reaching finishTutorial after the skip.
  _routines.StopAll();
  _running = {};
  _profile.PassTutorial();
  complete();
}

void TutorialStepEngine::finishTutorial() {
  if (_isFirstTimePlayTutorial) _services.AnalyticsFirstTutorialFinished();
  _services.TrackTutorialComplete();
  _profile.PassTutorial();
  _view.HideUiGroup();
  complete();
}

// Runs once per activation, since OnActive clears the flag. The theme goes back before the game
// screen opens, and the banner is shown only when the adverts are not being started for the first
// time here.
void TutorialStepEngine::complete() {
  if (_isCompleted) return;
  _isCompleted = true;
  if (_hasBorrowedTheme) {
    _profile.RevertThemeAfterPlayTutorial(_theme, _themeColor);
    _hasBorrowedTheme = false;
  }
  if (_profile.ShouldInitAdsAfterTutorial()) {
    _services.InitAdsAfterTutorial();
  } else if (_profile.ShouldShowAds()) {
    _services.ShowBanner();
  }
  _services.OpenGameplay();
}
