/*
 * Draws trays of three different block types from a pool that is filled on demand. GetRandomBlocks
 * first lets setUpPool build the pool, then draws with the dealer's own random source. The L-block
 * setting comes from the dealer's own source if it has one, else from the process-wide one.
 */
#include "game/gameplay/deal/PieceDealer.h"

#include <algorithm>
#include <utility>

#include "game/gameplay/blocks/BlockHelper.h"

namespace {

// Mixed into the global seed so the deal's stream differs from the global one.
constexpr uint64_t DealSeedSalt = 0x6465616c5f736565ULL;

// The function-local static is built at first use, so a source can be installed before any dealer
// exists.
PieceDealer::HasLBlockSource& hasLBlockSource() {
  static PieceDealer::HasLBlockSource source;
  return source;
}

}  // namespace

PieceDealer::PieceDealer(uint64_t seed, HasLBlockSource hasLBlock)
    : _hasLBlock(std::move(hasLBlock)), _random(seed) {
  _randomedBlocks.reserve(3);
}

PieceDealer& PieceDealer::Shared() {
  // The global seed is read once, when this static is initialised; reseeding the global source
  // later does not reach this dealer.
  static PieceDealer shared(engine::Random::Global().CurrentSeed() ^ DealSeedSalt);
  return shared;
}

void PieceDealer::SetHasLBlockSource(HasLBlockSource source) {
  hasLBlockSource() = std::move(source);
}

bool PieceDealer::HasLBlock() {
  const auto& source = hasLBlockSource();
  return source ? source() : false;
}

void PieceDealer::setUpPool() {
  // A filled pool is kept, so a changed L-block setting has no effect until ResetPool.
  if (_allBlocks.size() > 9) return;
  _allBlocks.clear();
  for (int type = 0; type < BlockHelper::GetBlockCount(); ++type) _allBlocks.push_back(type);
  const bool withL = _hasLBlock ? _hasLBlock() : HasLBlock();
  if (!withL)
    std::erase_if(_allBlocks, [](int type) {
      return std::find(BlockHelper::LBlocks.begin(), BlockHelper::LBlocks.end(), type) !=
             BlockHelper::LBlocks.end();
    });
}

const std::vector<int>& PieceDealer::GetRandomBlocks() {
  setUpPool();
  _randomedBlocks.clear();
  // A repeated type is drawn again, so a tray may use more than three random numbers; the pool
  // needs three types or the loop would not end.
  while (_randomedBlocks.size() < 3) {
    const int type = _allBlocks[static_cast<size_t>(_random.Range(0, static_cast<int>(_allBlocks.size())))];
    if (std::find(_randomedBlocks.begin(), _randomedBlocks.end(), type) == _randomedBlocks.end())
      _randomedBlocks.push_back(type);
  }
  if (_randomedBlocks[2] == BlockHelper::HORIZONTAL_5_BLOCK)
    std::swap(_randomedBlocks[static_cast<size_t>(_random.Range(0, 2))], _randomedBlocks[2]);
  return _randomedBlocks;
}
