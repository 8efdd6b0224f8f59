/*
 * Forwards each tray draw to the dealer the whole process shares.
 */
#include "game/gameplay/blocks/BlockHelper.h"

#include "game/gameplay/deal/PieceDealer.h"

const std::vector<int>& BlockHelper::GetRandomBlocks(const std::vector<int>& /*igroneList*/) {
  return PieceDealer::Shared().GetRandomBlocks();
}
