#include <gtest/gtest.h>

#include <array>

#include "game/gameplay/blocks/BlockHelper.h"
#include "game/gameplay/deal/PieceDealer.h"

namespace {

constexpr int kDraws = 40000;

// Counts per slot and type over many draws, checking the per-draw rules on the way.
struct DrawStats {
  std::array<std::array<int, 23>, 3> count{};
  int duplicates = 0;
  int fiveBarThird = 0;
};

DrawStats drawMany(PieceDealer& dealer) {
  DrawStats stats;
  for (int i = 0; i < kDraws; ++i) {
    const auto& tray = dealer.GetRandomBlocks();
    EXPECT_EQ(tray.size(), 3u);
    if (tray[0] == tray[1] || tray[0] == tray[2] || tray[1] == tray[2]) ++stats.duplicates;
    if (tray[2] == BlockHelper::HORIZONTAL_5_BLOCK) ++stats.fiveBarThird;
    for (size_t slot = 0; slot < 3; ++slot) ++stats.count[slot][static_cast<size_t>(tray[slot])];
  }
  return stats;
}

TEST(Deal, ThreeDifferentTypesAndNeverTheFiveBarThird) {
  PieceDealer dealer(1234, [] { return false; });
  const DrawStats stats = drawMany(dealer);
  EXPECT_EQ(stats.duplicates, 0);
  EXPECT_EQ(stats.fiveBarThird, 0);
  // Without L blocks the pool has 19 types. A type is in a given slot 1 time in 19; the five-cell bar
  // also arrives from slot 2 half of the time in each of slots 0 and 1: 1.5 times in 19.
  const double base = kDraws / 19.0;
  for (int type = 0; type < 23; ++type) {
    const bool isL = type >= 19;
    for (size_t slot = 0; slot < 3; ++slot) {
      double expected = isL ? 0 : base;
      if (type == BlockHelper::HORIZONTAL_5_BLOCK) expected = slot == 2 ? 0 : 1.5 * base;
      const int seen = stats.count[slot][static_cast<size_t>(type)];
      if (expected == 0)
        EXPECT_EQ(seen, 0) << "type " << type << " slot " << slot;
      else
        EXPECT_NEAR(seen, expected, expected * 0.12) << "type " << type << " slot " << slot;
    }
  }
}

TEST(Deal, LBlocksOnlyWhenTheSettingIsOnAtTheFirstDraw) {
  bool setting = true;
  PieceDealer dealer(77, [&] { return setting; });
  dealer.GetRandomBlocks();
  EXPECT_EQ(dealer.Pool().size(), 23u);
  setting = false;  // changed while running: no effect until the pool is set up again
  const DrawStats withL = drawMany(dealer);
  for (int type = 0; type < 23; ++type)
    EXPECT_GT(withL.count[0][static_cast<size_t>(type)] + withL.count[1][static_cast<size_t>(type)], 0)
        << "type " << type;

  dealer.ResetPool();  // as a restart of the process
  const DrawStats withoutL = drawMany(dealer);
  EXPECT_EQ(dealer.Pool().size(), 19u);
  for (int type : BlockHelper::LBlocks)
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(withoutL.count[slot][static_cast<size_t>(type)], 0);
}

TEST(Deal, TheSeedAloneDecidesTheTrays) {
  PieceDealer a(5, [] { return false; });
  PieceDealer b(5, [] { return false; });
  PieceDealer c(6, [] { return false; });
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const auto first = a.GetRandomBlocks();
    EXPECT_EQ(first, b.GetRandomBlocks());
    differs = differs || first != c.GetRandomBlocks();
  }
  EXPECT_TRUE(differs);
}

TEST(Deal, SharedDealerReadsTheProcessSettingThroughItsHook) {
  EXPECT_FALSE(PieceDealer::HasLBlock());  // off until the remote configuration installs its source
  PieceDealer::SetHasLBlockSource([] { return true; });
  PieceDealer::Shared().ResetPool();
  BlockHelper::GetRandomBlocks({1, 2, 3});
  EXPECT_EQ(PieceDealer::Shared().Pool().size(), 23u);
  EXPECT_EQ(&BlockHelper::GetRandomBlocks(), &PieceDealer::Shared().RandomedBlocks());
  PieceDealer::SetHasLBlockSource(nullptr);
  PieceDealer::Shared().ResetPool();
}

}  // namespace
