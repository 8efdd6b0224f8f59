// Draws the three block types of each new tray.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Random.h"

// The pool of drawable types and the last draw, with its own seedable random source so that a seed
// alone decides the sequence of trays (other random draws of the game do not shift it).
class PieceDealer {
 public:
  // Answers whether the L blocks (types 19 to 22) are in the pool; read once, at pool set-up.
  using HasLBlockSource = std::function<bool()>;

  // A dealer drawing from a source seeded with seed; hasLBlock defaults to the process-wide setting.
  explicit PieceDealer(uint64_t seed, HasLBlockSource hasLBlock = nullptr);

  // Draws the types for slots 0, 1, 2: three different types, each ordered triple of pool types equally
  // likely, except that the five-cell bar drawn third swaps with slot 0 or 1. The list is overwritten
  // by the next draw.
  const std::vector<int>& GetRandomBlocks();
  // The last draw (empty before the first).
  const std::vector<int>& RandomedBlocks() const { return _randomedBlocks; }
  // The drawable types (empty before the first draw).
  const std::vector<int>& Pool() const { return _allBlocks; }
  // Restarts the random sequence.
  void Seed(uint64_t seed) { _random.Seed(seed); }
  // Forgets the pool, so the next draw reads the L-block setting again (as a restart of the process does).
  void ResetPool() { _allBlocks.clear(); }

  // The dealer behind BlockHelper::GetRandomBlocks, created at its first use and seeded from the seed
  // of engine::Random::Global() (the --seed option, else the start time).
  static PieceDealer& Shared();
  // Sets where the process-wide "has_L_block" setting comes from (the remote configuration installs
  // itself here at start-up); without a source the setting is off.
  static void SetHasLBlockSource(HasLBlockSource source);
  // The process-wide "has_L_block" setting as the source answers it now.
  static bool HasLBlock();

 private:
  // Fills the pool when it holds 9 types or fewer: every type, minus the L blocks when they are off.
  void setUpPool();

  // Answers the L-block setting for this dealer.
  HasLBlockSource _hasLBlock;
  // The drawable types.
  std::vector<int> _allBlocks;
  // The last draw, slot order.
  std::vector<int> _randomedBlocks;
  // Source of every draw of this dealer.
  engine::Random _random;
};
