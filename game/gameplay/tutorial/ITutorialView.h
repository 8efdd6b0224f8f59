// What the tutorial's step engine asks of the screen that shows it.
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/board/BoardIndex.h"
#include "game/gameplay/board/BoardModel.h"
#include "game/gameplay/tutorial/TutorialData.h"

// The presentation of the tutorial: board, tray, hand, pulse markers, hint line and popup card. The
// step engine decides what happens and when; the view only shows it, so the engine can be played
// by tests without a window.
class ITutorialView {
 public:
  virtual ~ITutorialView() = default;

  // Shows the board's cells and the tray's blocks of a freshly loaded tutorial board.
  virtual void LoadBoard(const BoardModel& board, const std::vector<GameData::Block>& blocks) = 0;
  // Shows or hides board and tray together.
  virtual void SetBoardAndBlocksVisible(bool visible) = 0;
  // Shows or hides the skip button.
  virtual void SetSkipVisible(bool visible) = 0;
  // Shows the hint line; an empty text hides it.
  virtual void ShowHint(const std::string& text) = 0;

  // Fills the popup card for a step (icon at its native size, title, text, button caption, button
  // enabled), hides every tray block, shrinks the card to scale 0 and hides every popup effect.
  virtual void PreparePopup(const TutorialStep& step) = 0;
  // Shows the card and grows it to scale 1 in 0.25 s.
  virtual void GrowPopup() = 0;
  // Shows the effect object of the type; false when the card has none of that kind.
  virtual bool ShowPopupEffect(PopUpEffectType type) = 0;
  // Shrinks the card to scale 0 in 0.25 s (the popup button was pressed).
  virtual void ShrinkPopup() = 0;
  // Hides the card at once.
  virtual void HidePopup() = 0;

  // Gives the step's block full alpha (draggable or not as asked) and the other blocks half alpha
  // without touch.
  virtual void FocusTrayBlock(int slot, bool draggable) = 0;
  // Replaces any running hand animation by the one of the step (guide loop, automatic placement, or
  // none for GameplayOnly). An automatic placement calls back TutorialStepEngine::PlaceAutomatically
  // when the block has reached its target.
  virtual void StartHand(const TutorialStep& step) = 0;
  // Restarts the hand animation when there is one and it is not playing; shows the hand and hides
  // the ghost block.
  virtual void ResumeHand() = 0;
  // Pauses and hides the hand (a block is being moved).
  virtual void PauseHand() = 0;
  // Stops the hand animation and hides the hand.
  virtual void StopHand() = 0;
  // Places a pulse marker on each position, in list order, pulsing with the period; the other
  // markers hide.
  virtual void ShowPulseMarkers(const std::vector<BoardIndex>& indexes, float pulseSeconds) = 0;
  // Hides every pulse marker.
  virtual void HidePulseMarkers() = 0;

  // Puts the block of a tray slot (of the given type) on the board with its anchor at the position,
  // through the board model of TutorialStepEngine::BoardForView, which raises its OnTileChanged.
  // False when it does not fit.
  virtual bool PutBlockAt(int slot, int type, BoardIndex at) = 0;
  // Sends a dragged block back to its slot with the drop-failed animation.
  virtual void ReturnBlockToSlot(int slot) = 0;
  // Shows the combo picture for the number of lines removed, without any bonus label.
  virtual void ShowComboEffect(int lines) = 0;
  // Hides the screen's whole interface (the tutorial is over).
  virtual void HideUiGroup() = 0;
};
