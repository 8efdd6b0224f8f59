// Counted time-outs of the start-up waits: each poll adds 0.1 to a 32-bit float, and polling goes
// on while the counter is below its limit. In float arithmetic the limit 4 is reached after 41 polls
// and the limit 3 after 31, which is what the start-up's waits are tuned to.
#pragma once

namespace Scenes {

// One counted wait; reset it to start counting again from zero.
class PollCounter {
 public:
  // Seconds between two polls, and the amount each poll adds.
  static constexpr float kPollInterval = 0.1f;

  // A counter whose wait ends once it reaches `limit`.
  explicit PollCounter(float limit) : _limit(limit) {}

  // Whether another poll is allowed (the counter is still below the limit).
  bool CanPoll() const { return _counter < _limit; }
  // Records one poll.
  void Poll() { _counter += kPollInterval; }
  // Starts counting from zero again.
  void Reset() { _counter = 0.0f; }
  // The limit this counter stops at.
  float Limit() const { return _limit; }

 private:
  float _limit;
  float _counter = 0.0f;
};

}  // namespace Scenes
