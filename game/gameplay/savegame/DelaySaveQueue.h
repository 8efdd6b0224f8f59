// The decisions of the delayed saver, apart from the engine: requests, the pending save, the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Runs a save action at most DelayInSeconds after the first request of a burst, or at once on
// Flush (application paused or quitting). Requests are queued and carried out by Step, which the
// owner calls once per frame on the main thread, so the save itself always runs there.
class DelaySaveQueue {
 public:
  // Microseconds of a monotonic clock (the frame clock in the game, a counter in tests).
  using Clock = std::function<int64_t()>;

  // Seconds from the first request to the write.
  static constexpr float DelayInSeconds = 30.0f;

  // A queue reading the given clock.
  explicit DelaySaveQueue(Clock clock);

  // Sets the action that writes the record (nothing happens while it is empty).
  void SetSave(std::function<void()> save);
  // Queues a request that starts a delayed save unless one is pending.
  void DelaySave();
  // Queues a request that stops the pending delayed save, if any.
  void CancelCurrentDelaySaveIfAny();
  // Once per frame: carries out the queued requests in order, then writes when the pending save is due.
  void Step();
  // Application paused or quitting: carries out the queued requests first (so a change made in this
  // very frame is not lost), then, when a save is pending, cancels it and writes at once.
  void Flush();
  // Whether a delayed save is waiting.
  bool IsPending() const { return _pending; }

 private:
  enum class Request { DelaySave, Cancel };

  void drainRequests();
  void runSave();

  Clock _clock;
  std::function<void()> _save;
  std::vector<Request> _requests;
  bool _pending = false;
  int64_t _dueMicros = 0;
};
