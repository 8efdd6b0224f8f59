// The home screen's rules that need no window: the back-key exit confirmation, the hidden logo
// gesture and the tournament countdown text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Scenes::HomeRules {

// What a back press on the home screen does.
enum class BackKeyAction {
  ShowToast,  // first press: warn, and quit on a second press within the window
  Quit,       // second press within the window
};

// The back-key exit confirmation: a first press warns and opens a 2 s window in which a second
// press quits; after the window the next press warns again. Times are seconds of one clock.
class ExitConfirmation {
 public:
  // Seconds a first press leaves for the second.
  static constexpr double kWindowSeconds = 2.0;

  // Starts fresh: the next press warns (the screen was activated).
  void Reset();
  // A back press at a time.
  BackKeyAction Press(double now);
  // Whether the next press (at that time) would warn.
  bool NeedsToast(double now) const;

 private:
  bool _isNeedShowToastExit = true;
  double _rearmAt = 0.0;  // when a pending window ends (meaningful while the flag is clear)
};

// Counts quick taps on the logo: a tap more than 1.5 s after the previous one starts the count
// again; the 30th tap in a row opens the debug panel (and the count starts over).
class LogoTapCounter {
 public:
  static constexpr int32_t kTapsToOpen = 30;
  static constexpr double kMaxGapSeconds = 1.5;

  // A tap at a time; true when it is the one that opens the panel.
  bool Tap(double now);
  int32_t Count() const { return _currentTouchLogoCount; }

 private:
  double _lastTimeTouchLogo = -1.0e9;
  int32_t _currentTouchLogoCount = 0;
};

// Where the running tournament stands.
enum class TournamentPhase { Ended, ComingSoon, Running };

// The answers the tournament rules give the home screen. The tournament mode is not part of the
// build yet: the default says the tournament has ended, as the built-in configuration has.
struct TournamentClock {
  std::function<TournamentPhase()> phase = [] { return TournamentPhase::Ended; };
  std::function<int64_t()> secondsToEnd = [] { return int64_t{0}; };  // while running
};

// The countdown text: "Tournament Over", "COMING SOON", or the time left with two digits a field,
// with days only when at least one whole day is left.
std::string CountdownText(TournamentPhase phase, int64_t secondsLeft);

}  // namespace Scenes::HomeRules
