/*
 * Keeps each toast in two lists under one mutex: a pending queue that TakeNext empties from the
 * front, and a capped history that taking a toast leaves alone.
 */
#include "platform/device/Toast.h"

#include <deque>
#include <mutex>

#include "engine/core/Log.h"

namespace platform::device {
namespace {

struct State {
  std::mutex mutex;
  std::deque<Toast> pending;
  std::deque<Toast> history;
};

State& Get() {
  static State state;
  return state;
}

}  // namespace

void ToastService::Show(std::string_view text, float durationSeconds) {
  engine::Log::Info("Toast: {}", text);
  State& s = Get();
  std::lock_guard lock(s.mutex);
  Toast toast{std::string(text), durationSeconds};
  s.pending.push_back(toast);
  s.history.push_back(std::move(toast));
  // Each call adds one toast, so dropping one is enough to keep the limit: the 33rd pushes out the
  // first.
  if (s.history.size() > kHistory) s.history.pop_front();
}

std::optional<Toast> ToastService::TakeNext() {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  if (s.pending.empty()) return std::nullopt;
  Toast toast = std::move(s.pending.front());
  s.pending.pop_front();
  return toast;
}

size_t ToastService::PendingCount() {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  return s.pending.size();
}

std::vector<Toast> ToastService::History() {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  // Returns a copy made under the lock, so the caller can walk through it while other threads
  // post.
  return {s.history.begin(), s.history.end()};
}

void ToastService::Clear() {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  s.pending.clear();
  s.history.clear();
}

}  // namespace platform::device
