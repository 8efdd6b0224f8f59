// A play-time counter that runs only while the game adds frame time to it.
#pragma once

#include <cstdint>

namespace Util {

// Seconds counted since Start, advanced by TakeTime.
class Timer {
 public:
  // Starts (or restarts) the count at a number of seconds.
  void Start(float atSeconds) {
    seconds = atSeconds;
    didStart = true;
  }
  // Adds time when started.
  void TakeTime(float s) {
    if (didStart) seconds += s;
  }
  // The seconds counted.
  float Seconds() const { return seconds; }
  // The count in whole milliseconds (cut, not rounded).
  int64_t TimeInMilliSeconds() const { return static_cast<int64_t>(seconds * 1000.0f); }

  float seconds = 0.0f;
  bool didStart = false;
};

}  // namespace Util
