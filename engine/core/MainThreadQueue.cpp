#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The queue itself: actions waiting, guarded by one mutex.
struct QueueState {
  std::mutex mutex;
  std::vector<std::function<void()>> waiting;
  std::vector<std::function<void()>> draining;  // reused between drains so steady state allocates nothing
};

QueueState& State() {
  static QueueState state;
  return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  s.waiting.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  QueueState& s = State();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(s.mutex);
    if (s.waiting.empty()) return;
    batch.swap(s.draining);
    batch.swap(s.waiting);  // waiting takes the empty buffer of the last drain
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error("Main-thread action failed: {}", e.what());
    } catch (...) {
      Log::Error("Main-thread action failed with an unknown exception");
    }
  }
  batch.clear();
  std::lock_guard lock(s.mutex);
  if (s.draining.capacity() < batch.capacity()) s.draining.swap(batch);
}

size_t MainThreadQueue::Pending() {
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  return s.waiting.size();
}

}  // namespace engine
