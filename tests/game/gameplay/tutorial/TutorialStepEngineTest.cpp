/*
 * Drives the step engine through whole tutorials, with frames standing in for time and direct
 * calls standing in for the player, and compares the calls it makes on its view and services with
 * the expected ones. Start builds the engine and shows it, Frame and Run move the clock, and the
 * recording world keeps each call as text with its time. Counts cover what came since the record
 * was last cleared, so tests that loop over cases clear it for each case. The profile outlives an
 * engine, which lets tests check what a finished or skipped tutorial leaves behind.
 */
#include <gtest/gtest.h>

#include "game/gameplay/tutorial/TutorialTestSupport.h"

namespace {

using mosaro_test::Board;
using mosaro_test::PlayStep;
using mosaro_test::PopupStep;
using Profile::EThemeColor;

class TutorialStepEngineTest : public mosaro_test::TutorialEngineTest {
 protected:
  // Two boards: a welcome card, then a row to finish with the bar of slot 1 at (0, 8), then a card.
  std::vector<TutorialData> TwoBoards() {
    // Row 0 has columns 0 to 6 filled. The bar at (0, 8) covers columns 7 to 9, so the drop
    // completes and clears the row.
    return {Board("welcome", {}, {}, {PopupStep("Hello")}),
            Board("row", {"AAAAAAA..."}, {0, 2, 0},
                  {PlayStep(TutorialType::GameplayWithGuide, 1, {0, 8}), PopupStep("Well done")})};
  }
};

TEST_F(TutorialStepEngineTest, PlaysBoardsAndStepsInOrderWithTheirWaits) {
  Start(TwoBoards());
  EXPECT_EQ(world.Count("TrackBegin"), 1u);
  EXPECT_EQ(world.Count("HideBanner"), 1u);
  // Asserted before any frame has run: the card is filled within Start itself.
  ASSERT_EQ(world.Count("PreparePopup(Hello)"), 1u);
  EXPECT_EQ(world.Count("GrowPopup"), 0u) << "the card grows one frame after it is filled";
  Frame();
  EXPECT_EQ(world.Count("GrowPopup"), 1u);

  // The card does not end by itself.
  Run(5);
  EXPECT_EQ(tutorial->CurrentStep(), 0);
  // Taken just before the press, so that the delay until completion is noticed can be measured
  // below.
  const double pressed = engine::Time::Now();
  tutorial->OnPopupButton();
  EXPECT_EQ(world.Count("ShrinkPopup"), 1u);
  ASSERT_TRUE(RunUntilStep(1, 0));

  const auto reported = world.Find("TrackStep(welcome)");
  ASSERT_EQ(reported.size(), 1u);
  // The limit is one poll interval plus 0.02 s, a little more than one frame of 1/60 s.
  EXPECT_LE(reported[0].at - pressed, 0.15 + 0.02) << "completion is seen at the next 0.15 s poll";
  // The record shows the number of filled cells, here the seven A cells of the second board.
  const auto loaded = world.Find("LoadBoard(7)");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_NEAR(loaded[0].at - reported[0].at, 0.5, 0.02) << "0.5 s after the previous board";
  // The number is the step type as an integer; 1 is GameplayWithGuide.
  const auto hand = world.Find("StartHand(1)");
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_NEAR(hand[0].at - loaded[0].at, 0.5, 0.02) << "boards after the first wait 0.5 s more";
  EXPECT_EQ(world.Count("Focus(1, true)"), 1u);
  // One highlighted cell, pulsing with 2.5 s; an automatic step uses 2.35 s instead.
  EXPECT_EQ(world.Count("Pulse(1, 2.5)"), 1u);
  EXPECT_EQ(world.Count("Hint(Drag\nhere)"), 1u) << "backslash-n is a line break";

  EXPECT_TRUE(tutorial->OnDrop(1, {0, 8}));
  ASSERT_TRUE(RunUntilStep(1, 1));
  EXPECT_EQ(world.Count("Combo(1)"), 1u);
  EXPECT_EQ(tutorial->Board().CellCountOnBoard(), 0) << "the row was cleared";
  tutorial->OnPopupButton();
  Run(1);

  EXPECT_TRUE(tutorial->IsCompleted());
  EXPECT_EQ(world.Count("TrackStep(row)"), 1u);
  // The end of the tutorial stops the hand again even though the drop already did.
  EXPECT_EQ(world.Count("StopHand"), 2u) << "once at the drop, once at the end";
  EXPECT_EQ(world.Count("FirstFinished"), 1u);
  EXPECT_EQ(world.Count("TrackComplete"), 1u);
  EXPECT_EQ(world.Count("HideUi"), 1u);
  EXPECT_EQ(world.Count("OpenGameplay"), 1u);
  EXPECT_EQ(profile->TutorialPLayTimes(), 1);
}

TEST_F(TutorialStepEngineTest, OnlyTheExactTargetTakesTheBlock) {
  // A 2 x 2 square (type 17) in slot 0, target (4, 4); the board is empty, so every other position
  // would fit as well.
  struct Case {
    const char* name;
    int slot;
    BoardIndex at;
    bool placed;
  };
  // The order matters: a refused drop leaves the step open for the next case, while the accepted
  // one ends it and so has to come last.
  const Case cases[] = {
      {"another valid position", 0, {4, 5}, false},
      {"one row off", 0, {5, 4}, false},
      {"off the board", 0, {-1, 4}, false},
      {"a block that is not the step's", 1, {4, 4}, false},
      {"the target", 0, {4, 4}, true},
  };
  Start({Board("drag", {}, {17, 0, -1}, {PlayStep(TutorialType::GameplayOnly, 0, {4, 4})})});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case its own counts. The checks after the loop therefore see just the calls of
    // the accepted drop.
    world.calls.clear();
    EXPECT_EQ(tutorial->OnDrop(c.slot, c.at), c.placed);
    EXPECT_EQ(world.Count(fmt::format("Return({})", c.slot)), c.placed ? 0u : 1u);
    EXPECT_EQ(world.Count("Sound(sfx_drop_block)"), c.placed ? 1u : 0u);
    // The wrong-block sound is checked for the step's own block alone; the case with slot 1 makes
    // no claim about it.
    if (c.slot == 0) {
      EXPECT_EQ(world.Count("Sound(sfx_wrong_block)"), c.placed ? 0u : 1u);
    }
  }
  EXPECT_FALSE(tutorial->Board().IsEmptyAt(4, 4));
  // The target is the square's top left cell, so (4, 4) also fills (5, 5).
  EXPECT_FALSE(tutorial->Board().IsEmptyAt(5, 5));
  EXPECT_TRUE(tutorial->Tray()[0].IsEmpty);
  EXPECT_FALSE(tutorial->CanDrag(0)) << "the step is over";
  // Slot 0 was placed and completed no lines.
  EXPECT_EQ(world.Count("Placed(0, 0)"), 1u);
  EXPECT_EQ(world.Count("HidePulse"), 1u);
}

TEST_F(TutorialStepEngineTest, TheHandComesBackThreeSecondsAfterAWrongDrop) {
  Start({Board("drag", {}, {17}, {PlayStep(TutorialType::GameplayWithGuide, 0, {4, 4})})});
  Frame();
  tutorial->OnBeginDrag(0);
  EXPECT_EQ(world.Count("PauseHand"), 1u);
  const double dropped = engine::Time::Now();
  EXPECT_FALSE(tutorial->OnDrop(0, {2, 2}));
  EXPECT_TRUE(tutorial->IsHandReturnPending());
  // Stops short of the 3 s wait. The next 0.5 s brings the total to about 3.3 s, past the latest
  // allowed return at 3.17 s.
  Run(2.8);
  EXPECT_EQ(world.Count("ResumeHand"), 0u);
  Run(0.5);
  const auto resumed = world.Find("ResumeHand");
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_GE(resumed[0].at - dropped, 3.0);
  EXPECT_LE(resumed[0].at - dropped, 3.0 + 0.15 + 0.02);
  EXPECT_FALSE(tutorial->IsHandReturnPending());
  Run(5);
  EXPECT_EQ(world.Count("ResumeHand"), 1u) << "once per wrong drop";
}

TEST_F(TutorialStepEngineTest, AnAutomaticStepIsPlacedByTheHandAndCannotBeDragged) {
  // Column 0 is filled from row 3 down. The block placed at (1, 0) fills rows 0 to 2, which
  // completes the column and empties the board.
  Start({Board("column", {".", ".", ".", "A", "A", "A", "A", "A", "A", "A"}, {6},
               {PlayStep(TutorialType::GameplayAuto, 0, {1, 0})})});
  Frame();
  EXPECT_EQ(world.Count("Focus(0, false)"), 1u);
  EXPECT_EQ(world.Count("Pulse(1, 2.35)"), 1u);
  EXPECT_FALSE(tutorial->CanDrag(0));
  EXPECT_FALSE(tutorial->OnDrop(0, {1, 0}));
  // The recording view merely notes StartHand, so the test makes the call that places the block.
  tutorial->PlaceAutomatically();
  EXPECT_EQ(world.Count("Combo(1)"), 1u);
  EXPECT_TRUE(tutorial->Board().IsEmptyBoard());
  Run(1);
  EXPECT_TRUE(tutorial->IsCompleted());
}

TEST_F(TutorialStepEngineTest, SkippingOnTheFirstBoardCountsAsPlayed) {
  // Both settings must be made before Start, which switches to the tutorial's theme and light
  // colours; false selects Night, as the check after the skip shows.
  profile->SetTheme("theme_003");
  profile->SwitchThemeColor(false);
  Start(TwoBoards());
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_010") << "the tutorial borrows its own theme";
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Light);
  Frame();
  tutorial->OnSkip();

  EXPECT_EQ(world.Count("TrackSkip(welcome)"), 1u);
  EXPECT_EQ(world.Count("FirstFinished"), 0u) << "skipping sends no finishing analytics";
  EXPECT_EQ(world.Count("TrackComplete"), 0u);
  EXPECT_EQ(world.Count("OpenGameplay"), 1u);
  EXPECT_TRUE(profile->HasPlayTutorial());
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_003") << "the player's theme is given back";
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Night);

  // The next start of the game opens the game screen: the count is in the profile file.
  profile->forceSave();
  Open();
  EXPECT_TRUE(profile->HasPlayTutorial());
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_003");

  // The engine has stopped: nothing more happens.
  world.calls.clear();
  // Runs well past the engine's short waits, so a routine still alive would show up in the record.
  Run(3);
  tutorial->OnSkip();
  EXPECT_TRUE(world.calls.empty());
}

TEST_F(TutorialStepEngineTest, AThemeChosenDuringTheTutorialIsKeptAfterIt) {
  Start(TwoBoards());
  profile->SetTheme("theme_005");
  // The choice is stored but stays hidden behind the borrowed theme until the tutorial ends.
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_010");
  tutorial->OnSkip();
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_005");
}

TEST_F(TutorialStepEngineTest, SkipIsRefusedWhereTheStepDisablesIt) {
  auto step = PopupStep("Hello");
  step.DisableSkip = true;
  Start({Board("welcome", {}, {}, {step})});
  EXPECT_EQ(world.Count("SkipVisible(false)"), 1u);
  // The call is made although the button is hidden: the engine itself has to refuse it, not just
  // the view.
  tutorial->OnSkip();
  EXPECT_FALSE(tutorial->IsCompleted());
  EXPECT_FALSE(profile->HasPlayTutorial());
}

TEST_F(TutorialStepEngineTest, OnlyTheFirstTutorialSendsTheFinishingCallAndStartsAdverts) {
  // This name hides the fixture's Run method inside the test, hence the this->Run below.
  struct Run {
    int playedBefore;
    bool loggedIn;
    size_t firstFinished, initAds, showBanner, login;
  };
  // Rows must stay in ascending order of playedBefore: they share one profile, and its count can
  // be raised here but not lowered. Each finished tutorial adds one, which leads to the next row.
  const Run runs[] = {
      {0, false, 1, 1, 0, 1},  // the first tutorial: adverts start now
      {1, false, 0, 0, 1, 1},  // a replay from the settings: the banner returns
      {2, true, 0, 0, 1, 0},   // logged in: no login attempt
      {3, false, 0, 0, 1, 0},  // an old hand: no login attempt either
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.playedBefore);
    while (profile->TutorialPLayTimes() < run.playedBefore) profile->PassTutorial();
    world.calls.clear();
    world.loggedIn = run.loggedIn;
    Start({Board("welcome", {}, {}, {PopupStep("Hello")})});
    Frame();
    tutorial->OnPopupButton();
    this->Run(1);
    ASSERT_TRUE(tutorial->IsCompleted());
    EXPECT_EQ(world.Count("FirstFinished"), run.firstFinished);
    EXPECT_EQ(world.Count("InitAds"), run.initAds);
    EXPECT_EQ(world.Count("ShowBanner"), run.showBanner);
    EXPECT_EQ(world.Count("Login"), run.login);
    EXPECT_EQ(profile->TutorialPLayTimes(), run.playedBefore + 1);
  }
}

TEST_F(TutorialStepEngineTest, APopupPlaysItsSoundAndShowsItsEffectOnceGrown) {
  auto step = PopupStep("Combo");
  step.SoundId = "sfx_combo";
  step.EffectType = PopUpEffectType::Diamond;
  Start({Board("combo", {}, {}, {step})});
  EXPECT_EQ(world.Count("Sound(sfx_combo)"), 1u);
  Frame();
  Run(0.2);
  EXPECT_EQ(world.Count("Effect(1)"), 0u);
  Run(0.1);
  EXPECT_EQ(world.Count("Effect(1)"), 1u);
}

}  // namespace
