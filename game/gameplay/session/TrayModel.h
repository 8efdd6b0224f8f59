// The tray's three slots as data: the listed types of the current set and which slots still hold a
// block.
#pragma once

#include <array>
#include <vector>

#include "game/gameplay/moves/MoveRules.h"
#include "game/gameplay/savegame/GameData.h"

// The tray under the board without anything on screen. A type stays listed after its block has
// been placed, as the saved game expects; HasBlock tells whether the slot still holds it.
class TrayModel {
 public:
  // Number of slots.
  static constexpr int SlotCount = 3;

  // Empties all slots and forgets the types (a new game).
  void OnReset();
  // The listed types become blockTypes (missing entries: type 0) and every slot holds a block.
  void SpawnNewBlocks(const std::vector<int>& blockTypes);
  // True when all three slots are empty (a fresh set is due).
  bool NeedSpawnNewBlock() const;
  // Whether the slot holds a block (false for slots outside 0..2).
  bool HasBlock(int slot) const;
  // The listed type of a slot (-1 outside 0..2).
  int TypeAt(int slot) const;
  // Lists another type for a slot that holds a block (rotation); ignored otherwise.
  void SetType(int slot, int type);
  // The slot becomes empty (the block was placed, or taken out while dragged).
  void Empty(int slot);
  // The slot holds its block again (a dragged block put back).
  void Fill(int slot);
  // The types as the move check reads them: MoveRules::EmptySlot where no block is left.
  TrayTypes OfferedTypes() const;
  // The listed types, slot order (placed blocks included).
  const std::array<int, SlotCount>& ListedTypes() const { return _currentBlockTypes; }

  // Writes one entry per listed type, slot order: Type and IsEmpty.
  void OnSaving(GameData& gameData) const;
  // Restores the tray from a saved game: each entry lists its type and fills the slot unless empty.
  void loadBlocks(const GameData& gameData);

 private:
  // Listed type per slot; -1 before the first set.
  std::array<int, SlotCount> _currentBlockTypes{-1, -1, -1};
  // Whether each slot holds a block.
  std::array<bool, SlotCount> _hasBlock{};
};
