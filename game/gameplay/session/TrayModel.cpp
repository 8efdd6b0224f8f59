/*
 * Tracks three tray slots in two parallel arrays, one for the listed type and one for whether a
 * block is present. Placing or dragging a block clears only its flag, so its type stays available
 * for Fill and for saving. Slot numbers from callers pass through validSlot, which makes a bad
 * slot a no-op, false or -1.
 */
#include "game/gameplay/session/TrayModel.h"

#include <algorithm>

#include "game/gameplay/blocks/BlockHelper.h"

namespace {
bool validSlot(int slot) {
  return slot >= 0 && slot < TrayModel::SlotCount;
}
}  // namespace

void TrayModel::OnReset() {
  _currentBlockTypes = {-1, -1, -1};
  _hasBlock = {};
}

void TrayModel::SpawnNewBlocks(const std::vector<int>& blockTypes) {
  for (int slot = 0; slot < SlotCount; ++slot) {
    const int type = slot < static_cast<int>(blockTypes.size()) ? blockTypes[static_cast<size_t>(slot)] : 0;
    _currentBlockTypes[static_cast<size_t>(slot)] = BlockHelper::NormalizeType(type);
    _hasBlock[static_cast<size_t>(slot)] = true;
  }
}

bool TrayModel::NeedSpawnNewBlock() const {
  for (bool has : _hasBlock)
    if (has) return false;
  return true;
}

bool TrayModel::HasBlock(int slot) const {
  return validSlot(slot) && _hasBlock[static_cast<size_t>(slot)];
}

int TrayModel::TypeAt(int slot) const {
  return validSlot(slot) ? _currentBlockTypes[static_cast<size_t>(slot)] : -1;
}

void TrayModel::SetType(int slot, int type) {
  if (HasBlock(slot)) _currentBlockTypes[static_cast<size_t>(slot)] = BlockHelper::NormalizeType(type);
}

void TrayModel::Empty(int slot) {
  if (validSlot(slot)) _hasBlock[static_cast<size_t>(slot)] = false;
}

void TrayModel::Fill(int slot) {
  // A type of -1 means nothing was ever listed here, so the slot can't be filled without a type.
  if (validSlot(slot) && _currentBlockTypes[static_cast<size_t>(slot)] >= 0)
    _hasBlock[static_cast<size_t>(slot)] = true;
}

TrayTypes TrayModel::OfferedTypes() const {
  TrayTypes types{};
  for (int slot = 0; slot < SlotCount; ++slot)
    types[static_cast<size_t>(slot)] = HasBlock(slot) ? TypeAt(slot) : MoveRules::EmptySlot;
  return types;
}

void TrayModel::OnSaving(GameData& gameData) const {
  gameData.Blocks.assign(GameData::BlockSlots, GameData::Block{});
  for (int slot = 0; slot < SlotCount; ++slot) {
    auto& entry = gameData.Blocks[static_cast<size_t>(slot)];
    // An unlisted slot's -1 is written as type 0, with IsEmpty telling that it holds nothing.
    entry.Type = std::max(0, TypeAt(slot));
    entry.IsEmpty = !HasBlock(slot);
  }
}

void TrayModel::loadBlocks(const GameData& gameData) {
  // Resetting first leaves slots beyond a short saved list empty, with type -1.
  OnReset();
  for (int slot = 0; slot < SlotCount && slot < static_cast<int>(gameData.Blocks.size()); ++slot) {
    const auto& entry = gameData.Blocks[static_cast<size_t>(slot)];
    _currentBlockTypes[static_cast<size_t>(slot)] = BlockHelper::NormalizeType(entry.Type);
    _hasBlock[static_cast<size_t>(slot)] = !entry.IsEmpty;
  }
}
