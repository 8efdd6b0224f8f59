// The host's one paused state, fed by both the pause and the focus events of the application.
#pragma once

namespace Selkan::GameOps {

// Folds pause and focus into one flag: losing focus counts as pausing, so losing focus and then
// going to the background reports the change once.
class AppPauseState {
 public:
  // A pause event with status `paused`; true when the paused state changed.
  bool OnPause(bool paused) {
    if (paused == _paused) return false;
    _paused = paused;
    return true;
  }
  // A focus event; having focus is the same as not being paused.
  bool OnFocus(bool focused) { return OnPause(!focused); }
  // Whether the application is in the background or has lost focus.
  bool IsPaused() const { return _paused; }

 private:
  bool _paused = false;
};

}  // namespace Selkan::GameOps
