/*
 * Decides from times the caller passes in when a back press quits and when logo taps reach their
 * goal, and turns a tournament phase into text; nothing here reads a clock.
 */
#include "game/screens/home/HomeRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace Scenes::HomeRules {

void ExitConfirmation::Reset() { _isNeedShowToastExit = true; }

bool ExitConfirmation::NeedsToast(double now) const { return _isNeedShowToastExit || now >= _rearmAt; }

BackKeyAction ExitConfirmation::Press(double now) {
  if (!NeedsToast(now)) return BackKeyAction::Quit;
  _isNeedShowToastExit = false;
  // A press at 10.0 sets 12.0: a second at 11.9 quits, one at exactly 12.0 warns again.
  _rearmAt = now + kWindowSeconds;
  return BackKeyAction::ShowToast;
}

bool LogoTapCounter::Tap(double now) {
  if (now - _lastTimeTouchLogo > kMaxGapSeconds) _currentTouchLogoCount = 0;
  _lastTimeTouchLogo = now;
  if (++_currentTouchLogoCount < kTapsToOpen) return false;
  _currentTouchLogoCount = 0;
  return true;
}

std::string CountdownText(TournamentPhase phase, int64_t secondsLeft) {
  switch (phase) {
    case TournamentPhase::Ended:
      return "Tournament Over";
    case TournamentPhase::ComingSoon:
      return "COMING SOON";
    case TournamentPhase::Running:
      break;
  }
  // Negative time counts as zero. For 93784 s: 1 day, 26 % 24 = 2 hours, 3 minutes, 4 seconds, so
  // "01d 02h 03m 04s".
  const int64_t s = std::max<int64_t>(secondsLeft, 0);
  const int64_t days = s / 86400;
  const int64_t hours = s / 3600 % 24;
  const int64_t minutes = s / 60 % 60;
  const int64_t seconds = s % 60;
  if (days == 0) return fmt::format("End in: {0:02}h {1:02}m {2:02}s", hours, minutes, seconds);
  return fmt::format("End in: {0:02}d {1:02}h {2:02}m {3:02}s", days, hours, minutes, seconds);
}

}  // namespace Scenes::HomeRules
