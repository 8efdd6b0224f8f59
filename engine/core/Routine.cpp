#include "engine/core/Routine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, EndOfFrame, ScaledDeadline, UnscaledDeadline, Until, While };

// One started routine: its chain of coroutine frames (the started one first, the innermost
// awaited child last) and the wait it is suspended on.
struct RoutineState {
  uint64_t id = 0;
  RoutineRunner::Impl* runner = nullptr;
  std::vector<Routine::Handle> frames;    // owned; destroyed innermost first
  std::coroutine_handle<> resumePoint{};  // the frame that suspended on a wait
  WaitKind wait = WaitKind::None;
  int64_t deadlineMicros = 0;       // scaled or unscaled, by wait kind
  int64_t armedFrame = 0;           // frame count when the wait began
  uint64_t armedEndStep = 0;        // end-of-frame steps begun when the wait began
  std::function<bool()> predicate;  // WaitUntil / WaitWhile
  bool running = false;
  bool stopRequested = false;
  bool failed = false;
  bool finished = false;
};

}  // namespace detail

using detail::RoutineState;
using detail::WaitKind;

// The routines of one runner. Entries are never erased while the runner iterates them; finished
// entries are compacted away when no iteration is under way.
struct RoutineRunner::Impl {
  std::vector<std::unique_ptr<RoutineState>> states;
  int busy = 0;  // nesting depth of iterations and resumptions
  bool needsCompaction = false;

  void Resume(RoutineState* state);
  void Finish(RoutineState* state);
  void Compact();
  void RequestStop(RoutineState* state);
  RoutineState* FindLive(uint64_t id) const;
  void StepAfterUpdate(int64_t frame);
  void StepEndOfFrame(uint64_t endStep);
};

namespace {

// Every live runner, so the frame steps reach all of them. Slots of runners destroyed during a step
// are cleared and removed after it.
struct Scheduler {
  std::vector<RoutineRunner::Impl*> runners;
  int iterating = 0;
  bool hasHoles = false;
  uint64_t endSteps = 0;  // end-of-frame steps begun since start
};

Scheduler& TheScheduler() {
  static Scheduler scheduler;
  return scheduler;
}

// The started routine whose code is running now (waits register on it).
thread_local RoutineState* g_current = nullptr;

uint64_t NextRoutineId() {
  static uint64_t next = 0;
  return ++next;
}

int64_t SecondsToMicros(float seconds) {
  if (!(seconds > 0.0f)) return 0;  // negative and NaN wait no time
  return std::llround(static_cast<double>(seconds) * 1e6);
}

// Registers the wait on the running routine. Outside a runner it logs and the coroutine stays
// suspended until its owner destroys it.
RoutineState* Arm(std::coroutine_handle<> h, WaitKind kind) {
  RoutineState* state = g_current;
  if (state == nullptr) {
    Log::Error("A routine waited while not started on a runner; it will not resume");
    return nullptr;
  }
  state->resumePoint = h;
  state->wait = kind;
  state->armedFrame = Time::FrameCount();
  state->armedEndStep = TheScheduler().endSteps;
  return state;
}

// Evaluates a wait predicate; an exception ends the routine.
bool EvaluatePredicate(RoutineState* state, bool& value) {
  try {
    value = state->predicate();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Routine wait condition threw: {}", e.what());
  } catch (...) {
    Log::Error("Routine wait condition threw an unknown exception");
  }
  state->failed = true;
  return false;
}

}  // namespace

// --- Routine ---

Routine::Routine(Routine&& other) noexcept : handle_(other.handle_) {
  other.handle_ = {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
  handle_ = {};
}

bool Routine::Done() const {
  return !handle_ || handle_.done();
}

bool Routine::await_ready() const noexcept {
  return !handle_ || handle_.done();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  Handle child = handle_;
  child.promise().continuation = parent;
  if (RoutineState* state = g_current) {
    // The started routine takes the child frame over, so the operand's own destruction (which g++ 12
    // may run twice) finds nothing to free.
    child.promise().state = state;
    state->frames.push_back(child);
    handle_ = {};
  }
  return child;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& promise = self.promise();
  RoutineState* state = promise.state;
  const std::coroutine_handle<> continuation = promise.continuation;
  if (state == nullptr) return continuation ? continuation : std::noop_coroutine();
  if (state->frames.size() > 1 && state->frames.back() == self) {
    state->frames.pop_back();
    self.destroy();
    if (state->failed || state->stopRequested) return std::noop_coroutine();
    return continuation;
  }
  return std::noop_coroutine();  // the started routine ended; its runner sees it done
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("Routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
  if (state != nullptr) state->failed = true;
}

// --- awaitables ---

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
  Arm(h, WaitKind::NextFrame);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<> h) const {
  Arm(h, WaitKind::EndOfFrame);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
  if (RoutineState* state = Arm(h, WaitKind::ScaledDeadline)) {
    state->deadlineMicros = Time::NowMicros() + SecondsToMicros(seconds);
  }
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
  if (RoutineState* state = Arm(h, WaitKind::UnscaledDeadline)) {
    state->deadlineMicros = Time::UnscaledNowMicros() + SecondsToMicros(seconds);
  }
}

bool PredicateWait::await_ready() {
  if (predicate_ == nullptr || !*predicate_) return true;
  try {
    return (*predicate_)() == until_;
  } catch (...) {
    delete predicate_;  // the exception ends the routine; nothing else would free it
    predicate_ = nullptr;
    throw;
  }
}

void PredicateWait::await_suspend(std::coroutine_handle<> h) {
  std::unique_ptr<std::function<bool()>> predicate(predicate_);
  predicate_ = nullptr;
  if (RoutineState* state = Arm(h, until_ ? WaitKind::Until : WaitKind::While))
    state->predicate = std::move(*predicate);
}

void PredicateWait::await_resume() noexcept {
  // Freed here only when the wait ended at once; a suspended wait handed it over in await_suspend.
  delete predicate_;
  predicate_ = nullptr;
}

// --- RoutineRunner ---

void RoutineRunner::Impl::Resume(RoutineState* state) {
  const std::coroutine_handle<> point = state->resumePoint;
  state->resumePoint = {};
  state->wait = WaitKind::None;
  state->predicate = nullptr;
  RoutineState* previous = g_current;
  g_current = state;
  state->running = true;
  point.resume();
  state->running = false;
  g_current = previous;
  const bool ended = state->frames.empty() || state->frames.front().done();
  if (ended || state->failed || state->stopRequested || !state->resumePoint) Finish(state);
}

void RoutineRunner::Impl::Finish(RoutineState* state) {
  if (state->finished) return;
  state->finished = true;
  state->resumePoint = {};
  ++busy;  // locals destroyed below may start or stop routines of this runner
  while (!state->frames.empty()) {
    Routine::Handle frame = state->frames.back();
    state->frames.pop_back();
    frame.destroy();
  }
  state->predicate = nullptr;
  --busy;
  needsCompaction = true;
  Compact();
}

void RoutineRunner::Impl::Compact() {
  if (busy > 0 || !needsCompaction) return;
  needsCompaction = false;
  std::erase_if(states, [](const std::unique_ptr<RoutineState>& s) { return s->finished; });
}

void RoutineRunner::Impl::RequestStop(RoutineState* state) {
  if (state->finished) return;
  if (state->running) {
    state->stopRequested = true;  // it ends when it next suspends
  } else {
    Finish(state);
  }
}

RoutineState* RoutineRunner::Impl::FindLive(uint64_t id) const {
  for (const auto& s : states) {
    if (s->id == id && !s->finished) return s.get();
  }
  return nullptr;
}

void RoutineRunner::Impl::StepAfterUpdate(int64_t frame) {
  ++busy;
  const size_t count = states.size();  // routines started during this step wait for the next one
  for (size_t i = 0; i < count && i < states.size(); ++i) {
    RoutineState* s = states[i].get();
    if (s->finished || s->running || !s->resumePoint || s->armedFrame >= frame) continue;
    bool due = false;
    switch (s->wait) {
      case WaitKind::NextFrame:
        due = true;
        break;
      case WaitKind::ScaledDeadline:
        due = Time::NowMicros() >= s->deadlineMicros;
        break;
      case WaitKind::UnscaledDeadline:
        due = Time::UnscaledNowMicros() >= s->deadlineMicros;
        break;
      case WaitKind::Until:
      case WaitKind::While: {
        bool holds = false;
        if (!EvaluatePredicate(s, holds)) {
          Finish(s);
          continue;
        }
        due = (s->wait == WaitKind::Until) == holds;
        break;
      }
      case WaitKind::EndOfFrame:
      case WaitKind::None:
        break;
    }
    if (due) Resume(s);
  }
  --busy;
  Compact();
}

void RoutineRunner::Impl::StepEndOfFrame(uint64_t endStep) {
  ++busy;
  const size_t count = states.size();
  for (size_t i = 0; i < count && i < states.size(); ++i) {
    RoutineState* s = states[i].get();
    if (s->finished || s->running || !s->resumePoint) continue;
    if (s->wait == WaitKind::EndOfFrame && s->armedEndStep < endStep) Resume(s);
  }
  --busy;
  Compact();
}

RoutineRunner::RoutineRunner() : impl_(std::make_unique<Impl>()) {
  TheScheduler().runners.push_back(impl_.get());
}

RoutineRunner::~RoutineRunner() {
  for (const auto& s : impl_->states) {
    if (s->running) Log::Error("A routine runner was destroyed by one of its own running routines");
  }
  StopAll();
  Scheduler& scheduler = TheScheduler();
  auto it = std::find(scheduler.runners.begin(), scheduler.runners.end(), impl_.get());
  if (it != scheduler.runners.end()) {
    if (scheduler.iterating > 0) {
      *it = nullptr;
      scheduler.hasHoles = true;
    } else {
      scheduler.runners.erase(it);
    }
  }
}

RoutineHandle RoutineRunner::Start(Routine routine) {
  if (!routine.handle_ || routine.handle_.done()) return {};
  auto owned = std::make_unique<RoutineState>();
  RoutineState* state = owned.get();
  state->id = NextRoutineId();
  state->runner = impl_.get();
  state->frames.push_back(routine.handle_);
  state->resumePoint = routine.handle_;
  routine.handle_.promise().state = state;
  routine.handle_ = {};
  impl_->states.push_back(std::move(owned));
  ++impl_->busy;
  impl_->Resume(state);
  const bool finished = state->finished;
  const uint64_t id = state->id;
  --impl_->busy;
  impl_->Compact();
  return finished ? RoutineHandle{} : RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (!handle) return;
  if (RoutineState* state = impl_->FindLive(handle.id)) impl_->RequestStop(state);
}

void RoutineRunner::StopAll() {
  ++impl_->busy;
  for (size_t i = 0; i < impl_->states.size(); ++i) impl_->RequestStop(impl_->states[i].get());
  --impl_->busy;
  impl_->Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  if (!handle) return false;
  const RoutineState* state = impl_->FindLive(handle.id);
  return state != nullptr && !state->stopRequested;
}

size_t RoutineRunner::Count() const {
  return static_cast<size_t>(std::count_if(impl_->states.begin(), impl_->states.end(),
                                           [](const auto& s) { return !s->finished && !s->stopRequested; }));
}

// --- Routines ---

RoutineRunner& Routines::Global() {
  static RoutineRunner global;
  return global;
}

namespace {

// Visits every live runner; runners created during the visit are included, destroyed ones skipped.
template <typename Visit>
void ForEachRunner(Visit visit) {
  Scheduler& scheduler = TheScheduler();
  ++scheduler.iterating;
  for (size_t i = 0; i < scheduler.runners.size(); ++i) {
    if (RoutineRunner::Impl* runner = scheduler.runners[i]) visit(*runner);
  }
  if (--scheduler.iterating == 0 && scheduler.hasHoles) {
    std::erase(scheduler.runners, nullptr);
    scheduler.hasHoles = false;
  }
}

}  // namespace

void Routines::StepAfterUpdate() {
  const int64_t frame = Time::FrameCount();
  ForEachRunner([frame](RoutineRunner::Impl& runner) {
    if (!runner.states.empty()) runner.StepAfterUpdate(frame);
  });
}

void Routines::StepEndOfFrame() {
  const uint64_t endStep = ++TheScheduler().endSteps;
  ForEachRunner([endStep](RoutineRunner::Impl& runner) {
    if (!runner.states.empty()) runner.StepEndOfFrame(endStep);
  });
}

}  // namespace engine
