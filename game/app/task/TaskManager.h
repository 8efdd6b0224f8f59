// Running routines and actions on the long-lived runner, so that they outlive screens.
#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace ZTask {

// Static task helpers.
class TaskManager {
 public:
  // Runs a routine on the runner that lives for the whole run.
  static engine::RoutineHandle StartCoroutine(engine::Routine routine);
  // Runs an action after a number of frames (0: at once).
  static engine::RoutineHandle DoNextFrame(std::function<void()> action, int yieldCount = 1);
  // Runs an action after some seconds of scaled time.
  static engine::RoutineHandle DoSecondsAfter(std::function<void()> action, float seconds);
  // Queues an action for the main thread (from any thread); queued actions run in order at the
  // start of the next frame.
  static void ExecuteOnMainThread(std::function<void()> action);
};

}  // namespace ZTask
