/*
 * Checks the home screen's rules as plain objects, without a scene. Time is passed in as seconds,
 * so the tests can place presses and taps exactly on either side of a limit.
 */
#include "game/screens/home/HomeRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Scenes::HomeRules;

// The window excludes its end: 11.99 - 10.0 still quits, while a gap of exactly 2.0 s warns again.
TEST(ExitConfirmationTest, ASecondPressWithinTwoSecondsQuitsAndALaterOneWarnsAgain) {
  const struct {
    double first, second;
    BackKeyAction expected;
  } cases[] = {
      {10.0, 10.1, BackKeyAction::Quit},
      {10.0, 11.99, BackKeyAction::Quit},
      {10.0, 12.0, BackKeyAction::ShowToast},
      {10.0, 15.0, BackKeyAction::ShowToast},
  };
  for (const auto& c : cases) {
    ExitConfirmation exit;
    EXPECT_EQ(exit.Press(c.first), BackKeyAction::ShowToast);
    EXPECT_EQ(exit.Press(c.second), c.expected) << "second press after " << c.second - c.first << " s";
  }
}

// The press at 3.0 comes too late for the one at 0.0, so it warns and opens a window up to 5.0.
// Asking NeedsToast at 4.0 must not use that window up, since the press at 4.5 still quits.
TEST(ExitConfirmationTest, AWarningAfterTheWindowOpensANewWindowAndActivationStartsFresh) {
  ExitConfirmation exit;
  EXPECT_EQ(exit.Press(0.0), BackKeyAction::ShowToast);
  EXPECT_EQ(exit.Press(3.0), BackKeyAction::ShowToast);
  EXPECT_FALSE(exit.NeedsToast(4.0));
  EXPECT_EQ(exit.Press(4.5), BackKeyAction::Quit);

  ExitConfirmation again;
  EXPECT_EQ(again.Press(0.0), BackKeyAction::ShowToast);
  again.Reset();
  EXPECT_EQ(again.Press(0.5), BackKeyAction::ShowToast);
}

// Gaps of 1.4 s stay inside the limit, so the thirtieth tap opens the panel and sets the count
// back to zero. In the second part, 20 taps carried over the pause would make the tenth later tap
// the thirtieth, and the loop would fail there.
TEST(LogoTapCounterTest, ThirtyQuickTapsOpenThePanelAndAPauseRestartsTheCount) {
  LogoTapCounter taps;
  double t = 100.0;
  for (int i = 1; i < 30; ++i, t += 1.4) EXPECT_FALSE(taps.Tap(t)) << "tap " << i;
  EXPECT_TRUE(taps.Tap(t));
  EXPECT_EQ(taps.Count(), 0);

  // Twenty taps, a pause of more than 1.5 s, then 29 more: the pause started the count again.
  for (int i = 0; i < 20; ++i, t += 0.2) EXPECT_FALSE(taps.Tap(t));
  t += 1.6;
  for (int i = 1; i < 30; ++i, t += 0.2) EXPECT_FALSE(taps.Tap(t)) << "tap " << i << " after the pause";
  EXPECT_TRUE(taps.Tap(t));
}

// The day field appears from 86400 s on, so 86399 still shows 23h 59m 59s. Two digits are a
// minimum, as 123 days shows, and negative time reads as zero.
TEST(CountdownTextTest, PhasesAndTheTimeLeftInTwoDigitFields) {
  const struct {
    TournamentPhase phase;
    int64_t seconds;
    const char* text;
  } cases[] = {
      {TournamentPhase::Ended, 500, "Tournament Over"},
      {TournamentPhase::ComingSoon, 500, "COMING SOON"},
      {TournamentPhase::Running, 86400 + 2 * 3600 + 3 * 60 + 4, "End in: 01d 02h 03m 04s"},
      {TournamentPhase::Running, 2 * 3600 + 3 * 60 + 4, "End in: 02h 03m 04s"},
      {TournamentPhase::Running, 86399, "End in: 23h 59m 59s"},
      {TournamentPhase::Running, 123 * 86400, "End in: 123d 00h 00m 00s"},
      {TournamentPhase::Running, -5, "End in: 00h 00m 00s"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountdownText(c.phase, c.seconds), c.text) << c.seconds;
}

}  // namespace
