// The tutorial's prepared boards and their steps, as read from the data files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/board/BoardIndex.h"
#include "game/gameplay/board/BoardModel.h"
#include "game/gameplay/savegame/GameData.h"

// What one tutorial step asks of the player.
enum class TutorialType : int {
  GameplayOnly = 0,       // the player drops the block alone; only the pulse markers help
  GameplayWithGuide = 1,  // a hand and a ghost block show where the block goes
  GameplayAuto = 2,       // the hand carries the block to its target by itself
  Popup = 3,              // a card with an icon, a title, a text and a button
};

// The effect object a popup card shows once it has grown.
enum class PopUpEffectType : int {
  None = 0,      // no effect
  Diamond = 1,   // sparkling coins
  Firework = 2,  // a burst of fireworks
};

// One step played on a tutorial board.
struct TutorialStep {
  // What kind of step this is.
  TutorialType Type = TutorialType::Popup;
  // Hides the skip button during this step.
  bool DisableSkip = false;
  // Resource path of the popup icon (empty: none).
  std::string IconPath;
  // Popup title.
  std::string Title;
  // Popup text, or the hint line of a gameplay step; a backslash followed by "n" breaks the line.
  std::string Message;
  // Caption of the popup button.
  std::string CallToActionMessage;
  // Sound played when the popup appears (empty: none).
  std::string SoundId;
  // Effect shown on the popup card.
  PopUpEffectType EffectType = PopUpEffectType::None;
  // Tray slot of the block of a gameplay step.
  int BlockIndex = 0;
  // Anchor position the block must be dropped on.
  BoardIndex Target;
  // Board positions that pulse during the step.
  std::vector<BoardIndex> HighlightIndexes;

  // True for the three gameplay kinds.
  bool IsGameplay() const { return Type != TutorialType::Popup; }
};

// One prepared board: its cells, its tray and the steps played on it.
struct TutorialData {
  // Reported to analytics when the board is finished or skipped.
  std::string Name;
  // The prepared board, 10 rows of 10 block types, -1 empty.
  BoardGrid Grid;
  // The prepared tray, slot 0 first.
  std::vector<GameData::Block> Blocks;
  // Board and tray stay hidden (a board made only of popup cards).
  bool HideBoardAndBlocks = false;
  // The steps, in order.
  std::vector<TutorialStep> Steps;
};

// Turns the two characters backslash and "n" into a line break.
std::string TutorialLineBreaks(std::string_view text);

// Reads the tutorial files. The index "data/tutorial/tutorial" lists the board files in playing
// order; each board file holds one TutorialData. Grid rows are texts of ten characters: "." for an
// empty position, "A" to "W" for block types 0 to 22.
class TutorialDataLoader {
 public:
  // One board from its JSON text; nothing (and a log line) when the text or a value is unusable.
  static std::optional<TutorialData> FromJson(std::string_view json, std::string_view source);
  // Every board of the index, in order, from the asset folder. Boards that cannot be read are left
  // out with a log line, so a damaged file costs one board rather than the whole tutorial.
  static std::vector<TutorialData> LoadAll();
};
