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
// (WaitForEndOfFrame). A wait begun in a frame never ends in that same frame's step: NextFrame
// resumes on the next frame, and a WaitForSeconds(s) begun during frame n ends on the first frame
// whose scaled start time is at least s after frame n's start (deadlines in whole microseconds).
// `co_await child` runs the child at once and resumes the parent when it has finished; stopping
// the parent stops the child. An exception inside a routine (or one of its children) is logged
// and ends that started routine only.
//
// Predicates: `co_await WaitUntil{[&] { return done_; }}` (or WaitWhile) is the intended form; the
// awaiter itself is safe on g++ 12, which destroys non-trivial temporaries of a co_await operand
// twice. The lambda is such a temporary too, so at the co_await capture by reference, `this` or
// plain values (ints, pointers) only; a temporary predicate that owns memory does not compile
// (SafeInCoAwaitOperand). A predicate that needs to own a std::string, a vector or a shared_ptr is
// built before the co_await as a named local:
//   auto ready = [name = std::string(id)] { return Store::Has(name); };
//   co_await WaitUntil{ready};
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class RoutineRunner;

namespace detail {
struct RoutineState;
}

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

// The promise of a routine: links a child to its parent and to the started routine it runs in.
struct Routine::promise_type {
  // Resumes the routine that awaited this one when it ends (none for a started routine).
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  std::coroutine_handle<> continuation{};  // the awaiting parent, if any
  detail::RoutineState* state = nullptr;   // the started routine this frame belongs to

  Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept;
};

// Awaitable: resume on the next frame, after Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// Awaitable: resume at the end of this frame, after drawing.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// Awaitable: resume on the first frame whose scaled time is at least `seconds` after the wait began.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// Awaitable: the same in unscaled (real) time.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// Base of WaitUntil and WaitWhile. Trivially destructible on purpose: g++ 12 copies a co_await
// operand bitwise and destroys both copies, so the awaiter owns its predicate through a plain
// pointer that passes to the runner when the routine suspends, or is freed when it does not.
class PredicateWait {
 public:
  bool await_ready();
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() noexcept;

 protected:
  PredicateWait(std::function<bool()>* predicate, bool until) : predicate_(predicate), until_(until) {}

 private:
  std::function<bool()>* predicate_;  // owned until handed over or freed
  bool until_;                        // ends when the predicate holds (else when it stops holding)
};
// A predicate that is safe to build inside a co_await operand: a named one (taken by reference and
// copied), or a temporary with nothing to free (a lambda capturing by reference or plain values).
template <typename F>
concept SafeInCoAwaitOperand =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

// Awaitable: resume on the first frame (checked after Update) on which the predicate holds; does not
// suspend when it holds already. Write it at the co_await: `co_await WaitUntil{[&] { return ok_; }}`.
struct WaitUntil : PredicateWait {
  template <typename F>
  requires SafeInCoAwaitOperand<F> WaitUntil(F&& predicate)
      : PredicateWait(new std::function<bool()>(std::forward<F>(predicate)), true) {}
};
// Awaitable: resume on the first frame on which the predicate no longer holds; does not suspend when
// it does not hold already.
struct WaitWhile : PredicateWait {
  template <typename F>
  requires SafeInCoAwaitOperand<F> WaitWhile(F&& predicate)
      : PredicateWait(new std::function<bool()>(std::forward<F>(predicate)), false) {}
};

// Runs routines: each component has one, and Routines::Global() lives for the whole run.
// A runner must not be destroyed by one of its own routines while that routine runs.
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

  // Internal: the runner's routines (used by the frame steps).
  struct Impl;

 private:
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
