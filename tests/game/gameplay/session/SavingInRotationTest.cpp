/*
 * Turns two tray blocks in rotation mode, saves, and checks that the save holds the drawn types
 * and that the one rotation stays unspent.
 */
#include <gtest/gtest.h>

#include "tests/game/gameplay/session/SessionTestSupport.h"

namespace {

using mosaro_test::SessionTest;

// Saving during rotation mode stores the original types and ends the mode.
TEST_F(SessionTest, SavingInRotationModeStoresTheOriginalTypes) {
  // Queued before onReset, because an empty queue would deal three blocks of type 0.
  draws = {{1, 13, 0}};
  wallet.rotates = 1;
  session.onReset();
  session.Rotation().OnButtonPressed(session.Tray());
  session.Rotation().RotateTapped(session.Tray(), 0);
  session.Rotation().RotateTapped(session.Tray(), 1);
  GameData saved;
  std::vector<SlotRestore> restores;
  session.onSaving(saved, &restores);
  EXPECT_EQ(saved.Blocks[0].Type, 1);
  EXPECT_EQ(saved.Blocks[1].Type, 13);
  EXPECT_EQ(restores.size(), 2u);
  EXPECT_FALSE(session.Rotation().IsUsingRotation());
  EXPECT_EQ(wallet.rotates, 1);
}

}  // namespace
