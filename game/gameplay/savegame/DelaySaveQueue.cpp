/*
 * Requests only append to a list. Step and Flush drain it in order into one pending flag and one
 * due time, then run the save when it is due or, in Flush, without waiting.
 */
#include "game/gameplay/savegame/DelaySaveQueue.h"

#include <utility>

DelaySaveQueue::DelaySaveQueue(Clock clock) : _clock(std::move(clock)) {}

void DelaySaveQueue::SetSave(std::function<void()> save) {
  _save = std::move(save);
}

void DelaySaveQueue::DelaySave() {
  _requests.push_back(Request::DelaySave);
}

void DelaySaveQueue::CancelCurrentDelaySaveIfAny() {
  _requests.push_back(Request::Cancel);
}

void DelaySaveQueue::drainRequests() {
  // A save action may queue new requests; those wait for the next frame.
  std::vector<Request> requests;
  requests.swap(_requests);
  for (const Request request : requests) {
    if (request == Request::Cancel) {
      _pending = false;
    } else if (!_pending) {
      _pending = true;
      // Set by the first request of a burst only: requests at 0 s and 20 s still write at 30 s.
      _dueMicros = _clock() + static_cast<int64_t>(DelayInSeconds * 1'000'000);
    }
  }
}

void DelaySaveQueue::runSave() {
  _pending = false;
  if (_save) _save();
}

void DelaySaveQueue::Step() {
  drainRequests();
  if (_pending && _clock() >= _dueMicros) runSave();
}

void DelaySaveQueue::Flush() {
  drainRequests();
  if (_pending) runSave();
}
