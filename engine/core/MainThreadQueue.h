// Work posted from any thread, run on the main thread once per frame in posting order.
#pragma once

#include <functional>

namespace engine {

// A thread-safe queue drained by the frame loop.
class MainThreadQueue {
 public:
  // Adds an action from any thread; it runs during the next drain on the main thread.
  static void Post(std::function<void()> action);
  // Runs every action posted before the call, in posting order. Actions posted while draining run
  // at the next drain. An exception in an action is logged and the others still run.
  static void Drain();
  // Number of actions waiting.
  static size_t Pending();
};

}  // namespace engine
