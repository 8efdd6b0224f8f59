/*
 * Wraps delayed actions in small coroutines and starts them on the global routine runner,
 * returning the handle of the started routine. Main-thread actions bypass that runner and go into
 * a separate queue, so they have no handle.
 */
#include "game/app/task/TaskManager.h"

#include "engine/core/MainThreadQueue.h"

namespace ZTask {
namespace {

// The action is taken by value so that the suspended coroutine owns it; a reference could dangle
// before the wait ends.
engine::Routine AfterFrames(std::function<void()> action, int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  if (action) action();
}

engine::Routine AfterSeconds(std::function<void()> action, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (action) action();
}

}  // namespace

engine::RoutineHandle TaskManager::StartCoroutine(engine::Routine routine) {
  return engine::Routines::Global().Start(std::move(routine));
}

engine::RoutineHandle TaskManager::DoNextFrame(std::function<void()> action, int yieldCount) {
  return StartCoroutine(AfterFrames(std::move(action), yieldCount));
}

engine::RoutineHandle TaskManager::DoSecondsAfter(std::function<void()> action, float seconds) {
  return StartCoroutine(AfterSeconds(std::move(action), seconds));
}

void TaskManager::ExecuteOnMainThread(std::function<void()> action) {
  engine::MainThreadQueue::Post(std::move(action));
}

}  // namespace ZTask
