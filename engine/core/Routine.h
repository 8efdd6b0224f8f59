// Routines: timed sequences written as C++20 coroutines and stepped by the frame loop.
//
//   Routine Blink(Image* image) {
//     for (int i = 0; i < 3; ++i) { image->SetAlpha(0); co_await WaitForSeconds(0.2f);
//                                   image->SetAlpha(1); co_await NextFrame(); }
//   }
//   handle = component->StartRoutine(Blink(image));
//
// A routine runs at once until its first co_await. Waits resume after every component's Update
// (NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile) or after drawing
// (WaitForEndOfFrame). An exception inside a routine is logged and ends that routine only.
// g++ 12: build awaitables with plain calls; predicates capture by reference.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class RoutineRunner;

// Identifies a started routine so it can be stopped; 0 is "none".
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// The coroutine type. Move-only; owns its frame until it is started or destroyed.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Whether the routine has run to its end (or holds nothing).
  bool Done() const;

  // co_await of a child routine: the parent resumes when the child has finished.
  bool await_ready() const noexcept;
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const noexcept {}

  // Internal: the coroutine frame.
  Handle handle_{};
  explicit Routine(Handle handle) : handle_(handle) {}
};

// Awaitable: resume on the next frame, after Update.
struct NextFrame { bool await_ready() const noexcept { return false; } void await_suspend(std::coroutine_handle<> h) const; void await_resume() const noexcept {} };
// Awaitable: resume at the end of this frame, after drawing.
struct WaitForEndOfFrame { bool await_ready() const noexcept { return false; } void await_suspend(std::coroutine_handle<> h) const; void await_resume() const noexcept {} };
// Awaitable: resume on the first frame whose scaled time is at least `seconds` after the wait began.
struct WaitForSeconds { float seconds; bool await_ready() const noexcept { return false; } void await_suspend(std::coroutine_handle<> h) const; void await_resume() const noexcept {} };
// Awaitable: the same in unscaled (real) time.
struct WaitForSecondsRealtime { float seconds; bool await_ready() const noexcept { return false; } void await_suspend(std::coroutine_handle<> h) const; void await_resume() const noexcept {} };
// Awaitable: resume on the first frame (checked after Update) on which the predicate holds; does not
// suspend when it holds already.
struct WaitUntil { std::function<bool()> predicate; bool await_ready() const; void await_suspend(std::coroutine_handle<> h) const; void await_resume() const noexcept {} };
// Awaitable: resume on the first frame on which the predicate no longer holds.
struct WaitWhile { std::function<bool()> predicate; bool await_ready() const; void await_suspend(std::coroutine_handle<> h) const; void await_resume() const noexcept {} };

// Runs routines: each component has one, and Routines::Global() lives for the whole run.
class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Starts a routine: it runs at once to its first wait. Returns its handle (none if it finished).
  RoutineHandle Start(Routine routine);
  // Stops a routine; safe from inside it (it ends at its next wait) and for finished handles.
  void Stop(RoutineHandle handle);
  // Stops every routine of this runner.
  void StopAll();
  // Whether a routine is still running.
  bool IsRunning(RoutineHandle handle) const;
  // Number of routines still running.
  size_t Count() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The long-lived runner and the frame loop's entry points.
class Routines {
 public:
  // A runner that lives for the whole run (services, framework).
  static RoutineRunner& Global();
  // Frame loop: resumes routines whose waits end after Update.
  static void StepAfterUpdate();
  // Frame loop: resumes routines waiting for the end of the frame.
  static void StepEndOfFrame();
};

}  // namespace engine
