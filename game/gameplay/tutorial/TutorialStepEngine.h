// The tutorial's step engine: boards in order, steps in order, the drop rule, skip and the ending.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/app/profile/ProfileService.h"
#include "game/gameplay/board/BoardModel.h"
#include "game/gameplay/tutorial/ITutorialServices.h"
#include "game/gameplay/tutorial/ITutorialView.h"
#include "game/gameplay/tutorial/TutorialData.h"

// Plays the prepared boards one after another on its own board model and tray, and decides
// everything the tutorial screen shows: which block may be dragged, where it may go, when the hand
// comes back, when a step is over and where the player goes afterwards. The screen forwards the
// player's actions here and implements ITutorialView.
class TutorialStepEngine {
 public:
  // How often the wait for a step's completion looks at the clock.
  static constexpr float StepPollSeconds = 0.15f;
  // Pause between two boards.
  static constexpr float BoardGapSeconds = 0.5f;
  // Pause before the tutorial finishes after the last step.
  static constexpr float FinishDelaySeconds = 0.1f;
  // Time after a wrong drop before the hand shows the way again.
  static constexpr double HandReturnSeconds = 3.0;
  // Growing time of the popup card.
  static constexpr float PopupGrowSeconds = 0.25f;
  // Lift of a dragged block above the finger in the tutorial: BlockHeights[type] x 46 + this.
  static constexpr float DragLift = 145.0f;

  // An engine over the boards, showing through view and reaching the game through services and
  // profile; all four must outlive it.
  TutorialStepEngine(std::vector<TutorialData> tutorialDatas, ITutorialView& view, ITutorialServices& services,
                     Profile::ProfileService& profile);
  // Stops the routine; nothing is reported or given back (OnHidden calls happen before).
  ~TutorialStepEngine();
  TutorialStepEngine(const TutorialStepEngine&) = delete;
  TutorialStepEngine& operator=(const TutorialStepEngine&) = delete;

  // Opening: borrows the tutorial theme (keeping the player's aside), empties board and tray and
  // notes whether this is the player's first tutorial.
  void OnActive();
  // Showing: starts the step engine from the first board, reports the start and hides the banner.
  void OnShown();
  // Hiding: stops the step engine; board and tray are emptied.
  void OnHidden();

  // Whether the block of a tray slot may be picked up now.
  bool CanDrag(int slot) const;
  // A block was picked up: the hand pauses and hides.
  void OnBeginDrag(int slot);
  // A block was released over the rounded board position. Only the exact target of the current step
  // takes it: the block is placed and true is returned. Anywhere else it goes back to its slot, and
  // the hand returns 3 s later.
  bool OnDrop(int slot, BoardIndex position);
  // The automatic placement of a GameplayAuto step has reached its target.
  void PlaceAutomatically();
  // The popup button: completes the step and shrinks the card.
  void OnPopupButton();
  // The skip button: the tutorial counts as played and ends at once.
  void OnSkip();

  // The board being played (index into the boards).
  int CurrentStep() const { return _currentStep; }
  // The step being played on it.
  int CurrentSubStep() const { return _currentSubStep; }
  // The step of the board being played, or nullptr between boards and after the end.
  const TutorialStep* CurrentTutorialStep() const;
  // The boards.
  const std::vector<TutorialData>& TutorialDatas() const { return _tutorialDatas; }
  // The board model.
  const BoardModel& Board() const { return _board; }
  // The board model the view's board draws and places through.
  BoardModel& BoardForView() { return _board; }
  // The tray: type and emptiness per slot.
  const std::vector<GameData::Block>& Tray() const { return _tray; }
  // Whether the tutorial has completed (finished or skipped).
  bool IsCompleted() const { return _isCompleted; }
  // Whether the hand is waiting to come back after a wrong drop.
  bool IsHandReturnPending() const { return _needCheckAndResumeHandTweener; }

 private:
  // The step engine: every board, every step, then the ending.
  engine::Routine run();
  // One popup step up to its card having grown.
  engine::Routine popupStep(const TutorialStep& step);
  // One gameplay step up to its hand, tray and markers being set.
  engine::Routine gameplayStep(const TutorialStep& step);
  // Loads a board's cells and tray.
  void loadBoard(const TutorialData& data);
  // Board changes: the step is over, the combo picture shows.
  void onTileChanged(int lines);
  // The current gameplay step of the given kinds, or nullptr.
  const TutorialStep* currentGameplayStep(bool draggableOnly) const;
  // Places the step's block at its target on the board model and shows it.
  void placeCurrentBlock(const TutorialStep& step);
  // The natural end: analytics, the play count, the interface hidden, then completing.
  void finishTutorial();
  // Gives the theme back, starts adverts when due and opens the game screen; runs once.
  void complete();

  std::vector<TutorialData> _tutorialDatas;
  ITutorialView& _view;
  ITutorialServices& _services;
  Profile::ProfileService& _profile;
  // The tutorial's board and tray.
  BoardModel _board;
  std::vector<GameData::Block> _tray;
  int _tileChangedSubscription = 0;
  // Runs the step engine.
  engine::RoutineRunner _routines;
  engine::RoutineHandle _running;
  // Board index and step index.
  int _currentStep = -1;
  int _currentSubStep = -1;
  bool _isSubStepCompleted = false;
  BoardIndex _currentTargetIndex;
  // The hand comes back once 3 s have passed since a wrong drop.
  bool _needCheckAndResumeHandTweener = false;
  double _lastTimeCheckHandTweener = 0;
  // The player's theme and colours, kept aside while the tutorial borrows its own.
  std::string _theme;
  Profile::EThemeColor _themeColor = Profile::EThemeColor::Light;
  bool _hasBorrowedTheme = false;
  bool _isFirstTimePlayTutorial = false;
  bool _isCompleted = false;
};
