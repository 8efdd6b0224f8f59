/*
 * Drives the rotate button's rules with a fake wallet and a three-slot tray: one press buys a
 * booster, the next enters rotation, taps turn blocks, and a placement settles the result. A
 * placement is three calls in order: PutBlockSuccess reports type and slot, the tray slot is
 * emptied, and CompleteRotationIfAny decides whether a booster was spent and turns the leftover
 * blocks back. The purchase count and the first-use flag live in stored preferences, so the
 * fixture needs its temporary storage. The last test checks labels and button look without the
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/app/storage/XPlayerPrefs.h"
#include "game/gameplay/rotate/ButtonRotateLook.h"
#include "game/gameplay/rotate/RotationBooster.h"
#include "tests/game/gameplay/session/SessionTestSupport.h"

namespace {

class RotationBoosterTest : public mosaro_test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // Starts a new game with the purchase count at zero. The first-use flag is still unset, so a
    // test that wants paid prices from the start has to set KeyDidUseRotate itself.
    booster.initRotation(false);
    tray.SpawnNewBlocks({1, 9, 17});
  }
  // Declared before booster because members are built in this order and booster takes the wallet
  // in its constructor. Tests change its coins later and the next press sees the new amount.
  mosaro_test::FakeWallet wallet;
  RotationBooster booster{wallet};
  TrayModel tray;
};

// The rounding is applied at each step, not once at the end: 50 x 1.05 = 52.5 gives 52, then 52 x
// 1.05 = 54.6 gives 54. Compounding without the steps would give 55 for the third price.
TEST_F(RotationBoosterTest, PricesRiseByFivePercentRoundedDown) {
  XPlayerPrefs::SetBool(RotationBooster::KeyDidUseRotate, true);
  std::vector<int> prices;
  for (int i = 0; i < 11; ++i) {
    prices.push_back(booster.getRotationCost(false));
    booster.increaseUsedRotationCount();
  }
  EXPECT_EQ(prices, (std::vector<int>{50, 52, 54, 56, 58, 60, 63, 66, 69, 72, 75}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RotationBooster::KeyCurrentRotationCount), 11);
  booster.ResetUsedRotationCount();
  EXPECT_EQ(booster.getRotationCost(false), 50);
}

TEST_F(RotationBoosterTest, TheFirstBoosterIsFreeAndTheNextPressStartsRotation) {
  EXPECT_EQ(RotationBooster::CostText(booster.getRotationCost(true)), "FREE");
  RotatePress press = booster.OnButtonPressed(tray);
  EXPECT_EQ(press.Kind, RotatePressKind::BoughtBooster);
  EXPECT_EQ(press.Price, 0);
  EXPECT_EQ(wallet.coins, 100);
  EXPECT_EQ(wallet.rotates, 1);
  EXPECT_TRUE(XPlayerPrefs::GetBool(RotationBooster::KeyDidUseRotate));
  // Buying does not enter the mode by itself; that takes another press, made below.
  EXPECT_FALSE(booster.IsUsingRotation());

  press = booster.OnButtonPressed(tray);
  EXPECT_EQ(press.Kind, RotatePressKind::StartedRotation);
  EXPECT_TRUE(press.ShowGuide);
  EXPECT_EQ(press.Markers, (std::array<bool, 3>{true, true, true}));
  // A second press ends the mode; the guide is shown only the first time.
  EXPECT_EQ(booster.OnButtonPressed(tray).Kind, RotatePressKind::EndedRotation);
  EXPECT_FALSE(booster.OnButtonPressed(tray).ShowGuide);
}

// The booster must be used up in each round, or the next press would start rotation instead of
// buying. 110 - 50 - 52 leaves 8, below the third price of 54, so the last press is refused.
TEST_F(RotationBoosterTest, BuyingFiftyThenFiftyTwoLeavesEightOfOneHundredTen) {
  XPlayerPrefs::SetBool(RotationBooster::KeyDidUseRotate, true);
  booster.initRotation(false);
  wallet.coins = 110;
  for (int expectedPrice : {50, 52}) {
    RotatePress press = booster.OnButtonPressed(tray);
    ASSERT_EQ(press.Kind, RotatePressKind::BoughtBooster);
    EXPECT_EQ(press.Price, expectedPrice);
    // Rotate a block, place it: the booster is used.
    ASSERT_EQ(booster.OnButtonPressed(tray).Kind, RotatePressKind::StartedRotation);
    booster.RotateTapped(tray, 0);
    booster.PutBlockSuccess(tray.TypeAt(0), 0);
    tray.Empty(0);
    EXPECT_TRUE(booster.CompleteRotationIfAny(tray).UsedBooster);
    EXPECT_EQ(wallet.rotates, 0);
    // Fills slot 0 again so that the second round has a block to turn and place there.
    tray.SpawnNewBlocks({1, 9, 17});
  }
  EXPECT_EQ(wallet.coins, 8);
  EXPECT_EQ(booster.OnButtonPressed(tray).Kind, RotatePressKind::NoBoosterNoCoins);
}

// With coins equal to the price the two checks differ: the look counts 50 against 50 as disabled,
// while the purchase accepts it and leaves 0.
TEST_F(RotationBoosterTest, ExactlyThePriceLooksDisabledYetBuys) {
  XPlayerPrefs::SetBool(RotationBooster::KeyDidUseRotate, true);
  booster.initRotation(false);
  wallet.coins = 50;
  EXPECT_TRUE(RotationBooster::IsButtonDisabled(wallet.rotates, booster.getRotationCost(true), wallet.coins));
  EXPECT_EQ(booster.OnButtonPressed(tray).Kind, RotatePressKind::BoughtBooster);
  EXPECT_EQ(wallet.coins, 0);
}

// The block placed from slot 2 still has its original type 17, so the booster is kept. The two
// tapped blocks go back, 5 to 1 and 12 to 9, which gives the two restores.
TEST_F(RotationBoosterTest, PlacingAnUnrotatedBlockUsesNothingAndTurnsTheOthersBack) {
  wallet.rotates = 1;
  ASSERT_EQ(booster.OnButtonPressed(tray).Kind, RotatePressKind::StartedRotation);
  EXPECT_EQ(booster.RotateTapped(tray, 0), 5);
  EXPECT_EQ(booster.RotateTapped(tray, 1), 12);
  booster.PutBlockSuccess(17, 2);
  tray.Empty(2);
  RotationCompletion completion = booster.CompleteRotationIfAny(tray);
  EXPECT_FALSE(completion.UsedBooster);
  EXPECT_EQ(wallet.rotates, 1);
  ASSERT_EQ(completion.Restores.size(), 2u);
  EXPECT_EQ(tray.ListedTypes(), (std::array<int, 3>{1, 9, 17}));
  EXPECT_FALSE(booster.IsUsingRotation());
}

// Slot 1 is placed as 12 where 9 was dealt, so one of the two boosters is spent. Slot 0 was turned
// but not placed and returns to 1.
TEST_F(RotationBoosterTest, PlacingARotatedBlockUsesOneAndRestoresTheRest) {
  wallet.rotates = 2;
  booster.OnButtonPressed(tray);
  booster.RotateTapped(tray, 0);
  booster.RotateTapped(tray, 1);
  booster.PutBlockSuccess(tray.TypeAt(1), 1);
  tray.Empty(1);
  RotationCompletion completion = booster.CompleteRotationIfAny(tray);
  EXPECT_TRUE(completion.UsedBooster);
  EXPECT_EQ(wallet.rotates, 1);
  EXPECT_EQ(tray.TypeAt(0), 1);
  EXPECT_EQ(tray.TypeAt(1), 12);  // placed as rotated; it stays listed so
}

TEST_F(RotationBoosterTest, SymmetricBlocksDoNotChangeWhenTapped) {
  tray.SpawnNewBlocks({0, 17, 18});
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(booster.RotateTapped(tray, slot), tray.ListedTypes()[slot]);
  // The loop compares against the tray that the tap itself may change, so this check against fixed
  // numbers is the one that proves nothing moved.
  EXPECT_EQ(tray.ListedTypes(), (std::array<int, 3>{0, 17, 18}));
}

// Time since the press decides: a move after 0.1 s is ignored and the release counts as a tap,
// while a move after 0.2 s begins the drag. Later moves then only drag, and the release ends it.
TEST_F(RotationBoosterTest, HoldingForTheHoldTimePicksUpInsteadOfRotating) {
  wallet.rotates = 1;
  booster.OnButtonPressed(tray);
  EXPECT_FALSE(booster.OnPointerDown(1.0));
  EXPECT_EQ(booster.OnPointerMove(1.1), RotateMove::Ignore);
  EXPECT_EQ(booster.OnPointerUp(), RotateRelease::RotateTap);
  booster.OnPointerDown(2.0);
  EXPECT_EQ(booster.OnPointerMove(2.2), RotateMove::BeginAndDrag);
  EXPECT_EQ(booster.OnPointerMove(2.3), RotateMove::Drag);
  EXPECT_EQ(booster.OnPointerUp(), RotateRelease::EndDrag);
}

// Two stored purchases give the third price, 50 to 52 to 54. Starting a new game clears the count
// but not the first-use flag, so the price is 50 and not free.
TEST_F(RotationBoosterTest, ARestoredGameKeepsItsPurchaseCount) {
  engine::PlayerPrefs::SetInt(RotationBooster::KeyCurrentRotationCount, 2);
  booster.initRotation(true);
  EXPECT_TRUE(XPlayerPrefs::GetBool(RotationBooster::KeyDidUseRotate));
  EXPECT_EQ(booster.getRotationCost(true), 54);
  booster.initRotation(false);
  EXPECT_EQ(booster.getRotationCost(true), 50);
}

TEST(ButtonRotateLookTest, CostLabelAndBackground) {
  EXPECT_EQ(RotationBooster::CostFromText("FREE"), 0);
  EXPECT_EQ(RotationBooster::CostFromText("52"), 52);
  EXPECT_FLOAT_EQ(RotationBooster::CostBackgroundWidth("FREE"), 170);
  EXPECT_FLOAT_EQ(RotationBooster::CostBackgroundWidth("52"), 130);
  // Inputs first, then the expected sprite index and day colour. The two theme_002 rows differ
  // only in night, which changes the sprite but not the colour; the two theme_001 rows keep the
  // day colour while their sprite changes.
  struct Case {
    bool disabled;
    const char* theme;
    bool switchNoOverlay;
    bool night;
    int sprite;
    bool day;
  };
  for (const Case c : {Case{true, "theme_003", false, false, 1, false},
                       {true, "theme_001", true, true, 1, true},
                       {true, "theme_001", false, false, 0, true},
                       {false, "theme_011", false, true, 0, true},
                       {false, "theme_002", true, true, 1, false},
                       {false, "theme_002", true, false, 0, false},
                       {false, "theme_010", false, false, 1, false}}) {
    const ButtonRotateLook look = ButtonRotateLook::For(c.disabled, c.theme, c.switchNoOverlay, c.night);
    EXPECT_EQ(look.Sprite, c.sprite) << c.theme << c.disabled;
    EXPECT_EQ(look.DayColour, c.day) << c.theme << c.disabled;
  }
}

}  // namespace
