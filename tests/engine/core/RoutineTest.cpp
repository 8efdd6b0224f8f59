/*
 * Checks on which frame coroutines started through a RoutineRunner wake, end or are destroyed. A
 * test starts a routine directly or, through StartDuring, from a component's Update, then advances
 * the engine with Frame or FramesThrough and compares what the routine recorded. Start runs the
 * body at once up to its first wait; later parts run inside the frames. Routines write their
 * results through pointers or references to locals of the test, so those locals must outlive them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameTestSupport.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;

// The index of the running frame (the first frame is 0).
int64_t FrameIndex() {
  // FrameCount already includes the running frame, so it is 1 during frame 0; before any frame
  // this gives -1.
  return Time::FrameCount() - 1;
}

// Runs a callback from Update, so routines can be started "during frame n's update".
class UpdateHook : public Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// Sets a flag when destroyed: shows that a stopped routine's frame (and its locals) is freed.
struct Guard {
  // Points into the test, so the flag must outlive the coroutine that holds the guard.
  bool* destroyed;
  explicit Guard(bool* flag) : destroyed(flag) {}
  ~Guard() { *destroyed = true; }
};

class RoutineTest : public EngineFixture {
 protected:
  // Runs `start` during the update of frame `frame` (frames before it run first).
  void StartDuring(int64_t frame, std::function<void()> start) {
    // The hook node stays in the persistent scene after this returns, so its callback keeps
    // running in later frames.
    Node* node = SceneSystem::Persistent().CreateRoot("hook");
    auto* hook = node->AddComponent<UpdateHook>();
    // Captures by value because the callback outlives this call. The comparison lets start run in
    // one frame only.
    hook->onUpdate = [frame, start] {
      if (FrameIndex() == frame) start();
    };
    // Runs up to and including the given frame, so start has been called when this returns.
    FramesThrough(frame);
  }
};

// The parameters are copied into the coroutine frame, but wokeOn still points at the caller's
// variable, which must exist until the routine has ended or been destroyed.
Routine AfterSeconds(float seconds, int64_t* wokeOn) {
  co_await WaitForSeconds{seconds};
  *wokeOn = FrameIndex();
}

Routine AfterRealtimeSeconds(float seconds, int64_t* wokeOn) {
  co_await WaitForSecondsRealtime{seconds};
  *wokeOn = FrameIndex();
}

Routine AfterNextFrame(int64_t* wokeOn) {
  co_await NextFrame();
  *wokeOn = FrameIndex();
}

// Each case starts its routine in frame 0's update, so the expected frame equals the number of
// frames waited: 0.5 s at 60 fps is 30, and at half speed the same scaled time takes 60.
TEST_F(RoutineTest, WaitsEndOnTheExactFrameAt60Fps) {
  struct Case {
    const char* what;
    std::function<Routine(int64_t*)> make;
    float timeScale;
    int64_t expectedFrame;
  };
  const Case cases[] = {
      {"NextFrame", [](int64_t* w) { return AfterNextFrame(w); }, 1.0f, 1},
      {"WaitForSeconds(0.5) wakes on frame 30, not 31", [](int64_t* w) { return AfterSeconds(0.5f, w); },
       1.0f, 30},
      {"WaitForSeconds(0.1)", [](int64_t* w) { return AfterSeconds(0.1f, w); }, 1.0f, 6},
      {"WaitForSeconds(1/60)", [](int64_t* w) { return AfterSeconds(1.0f / 60.0f, w); }, 1.0f, 1},
      {"WaitForSeconds(0) still waits for the next frame", [](int64_t* w) { return AfterSeconds(0.0f, w); },
       1.0f, 1},
      {"WaitForSeconds at half speed", [](int64_t* w) { return AfterSeconds(0.5f, w); }, 0.5f, 60},
      {"WaitForSecondsRealtime ignores the time scale",
       [](int64_t* w) { return AfterRealtimeSeconds(0.5f, w); }, 0.5f, 30},
  };
  for (const Case& c : cases) {
    // Starts the frame count afresh, since every case relies on frame 0 still being ahead.
    ResetEngine();
    Time::SetTimeScale(c.timeScale);
    // -1 means not woken yet. The loop below gives up at 200 frames, so a routine that never wakes
    // fails the check and does not hang the test.
    int64_t wokeOn = -1;
    StartDuring(0, [&] { EXPECT_TRUE(Routines::Global().Start(c.make(&wokeOn))); });
    while (wokeOn < 0 && nextFrame_ < 200) Frame();
    EXPECT_EQ(wokeOn, c.expectedFrame) << c.what;
  }
}

// The routine needs 30 moving frames: 1 to 10 count, 11 to 300 stand still, 301 to 319 bring the
// sum to 29, and frame 320 is the thirtieth.
TEST_F(RoutineTest, ScaledWaitDoesNotEndWhileTimeStandsStill) {
  int64_t wokeOn = -1;
  StartDuring(0, [&] { Routines::Global().Start(AfterSeconds(0.5f, &wokeOn)); });
  FramesThrough(10);
  Time::SetTimeScale(0.0f);
  FramesThrough(300);
  EXPECT_EQ(wokeOn, -1);
  Time::SetTimeScale(1.0f);
  FramesThrough(319);
  EXPECT_EQ(wokeOn, -1) << "10 frames of scaled time before the pause, 19 after: not yet 0.5 s";
  Frame();
  EXPECT_EQ(wokeOn, 320);
}

// Records the frame before each wait, so it needs one more step after its last entry to end.
Routine CountFrames(std::vector<int64_t>* frames, int count) {
  for (int i = 0; i < count; ++i) {
    frames->push_back(FrameIndex());
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, ARoutineStartedDuringTheStepWaitsForTheNextFrame) {
  std::vector<int64_t> inner;
  bool spawned = false;
  // A coroutine lambda reads its captures from the closure object, not from its own frame, so the
  // closure must be a named local that outlives the routine.
  auto spawner = [&]() -> Routine {
    co_await NextFrame();
    Routines::Global().Start(CountFrames(&inner, 3));  // runs at once, inside frame 0's step
    spawned = true;
  };
  Routines::Global().Start(spawner());
  EXPECT_FALSE(spawned) << "a routine runs to its first wait at once, no further";
  FramesThrough(5);
  EXPECT_TRUE(spawned);
  // A single 0 shows that the new routine was not stepped a second time in the frame that started
  // it.
  EXPECT_EQ(inner, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterDrawingInTheSameFrame) {
  std::vector<std::string> events;
  auto routine = [&]() -> Routine {
    co_await WaitForEndOfFrame();
    events.push_back("end of frame " + std::to_string(FrameIndex()));
    co_await WaitForEndOfFrame();
    events.push_back("end of frame " + std::to_string(FrameIndex()));
  };
  // Starting in the update puts the first wait before frame 0's own end, so it resumes within that
  // frame.
  StartDuring(0, [&] { Routines::Global().Start(routine()); });
  // Frame 0 already ran; the draw of frame 1 comes before the second end of frame.
  Frame([&] { events.push_back("draw 1"); });
  EXPECT_EQ(events, (std::vector<std::string>{"end of frame 0", "draw 1", "end of frame 1"}));
}

TEST_F(RoutineTest, StopFromInsideEndsAtTheNextWait) {
  RoutineRunner runner;
  RoutineHandle self;
  bool guardDestroyed = false;
  std::vector<std::string> steps;
  auto routine = [&]() -> Routine {
    Guard guard(&guardDestroyed);
    co_await NextFrame();
    // The body is still executing here, so its coroutine frame cannot be freed yet; it runs on
    // until it suspends at the next wait.
    runner.Stop(self);
    steps.push_back("after stop, before the wait");
    co_await NextFrame();
    steps.push_back("never");
  };
  // The routine captures self by reference and reads it only after its first wait, when this
  // assignment has already happened.
  self = runner.Start(routine());
  ASSERT_TRUE(runner.IsRunning(self));
  FramesThrough(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"after stop, before the wait"}));
  EXPECT_TRUE(guardDestroyed);
  EXPECT_FALSE(runner.IsRunning(self));
  EXPECT_EQ(runner.Count(), 0u);
  runner.Stop(self);  // a finished handle is fine
}

TEST_F(RoutineTest, StopAllFromOutsideFreesEveryFrame) {
  RoutineRunner runner;
  bool firstFreed = false;
  bool secondFreed = false;
  auto holder = [](bool* freed) -> Routine {
    Guard guard(freed);
    // The condition never holds, so the routine stays suspended and only the runner can free its
    // frame.
    co_await WaitUntil{[] { return false; }};
  };
  runner.Start(holder(&firstFreed));
  runner.Start(holder(&secondFreed));
  EXPECT_EQ(runner.Count(), 2u);
  runner.StopAll();
  EXPECT_TRUE(firstFreed);
  EXPECT_TRUE(secondFreed);
  EXPECT_EQ(runner.Count(), 0u);
}

Routine Child(std::vector<std::string>* log, bool* childFreed) {
  Guard guard(childFreed);
  log->push_back("child starts " + std::to_string(FrameIndex()));
  co_await NextFrame();
  co_await NextFrame();
  log->push_back("child ends " + std::to_string(FrameIndex()));
}

Routine Parent(std::vector<std::string>* log, bool* childFreed) {
  log->push_back("parent starts");
  // Awaiting the child starts it immediately, and the parent stays suspended until the child has
  // ended.
  co_await Child(log, childFreed);
  log->push_back("parent resumes " + std::to_string(FrameIndex()));
  co_await Routine{};  // an empty routine is already done
  log->push_back("parent ends");
}

TEST_F(RoutineTest, AParentResumesWhenItsChildEnds) {
  std::vector<std::string> log;
  bool childFreed = false;
  StartDuring(0, [&] { Routines::Global().Start(Parent(&log, &childFreed)); });
  FramesThrough(4);
  // The child starts in frame 0 and passes its two waits in frames 1 and 2. The parent goes on in
  // frame 2 too, with no extra frame lost at the handover.
  EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts 0", "child ends 2",
                                           "parent resumes 2", "parent ends"}));
  EXPECT_TRUE(childFreed);
  EXPECT_EQ(Routines::Global().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAParentStopsItsChild) {
  std::vector<std::string> log;
  bool childFreed = false;
  RoutineHandle handle;
  StartDuring(0, [&] { handle = Routines::Global().Start(Parent(&log, &childFreed)); });
  // Frame 1 takes the child past its first wait, so the stop hits it while it is suspended at the
  // second.
  Frame();
  Routines::Global().Stop(handle);
  // The routine is suspended when stopped from outside, so the child's locals are freed at once,
  // without another frame.
  EXPECT_TRUE(childFreed);
  FramesThrough(5);
  EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts 0"}));
}

// Ends without waiting, so the awaiting parent can go on immediately.
Routine ChildWithSynchronousEnd(int* depth) {
  ++*depth;
  co_return;
}

TEST_F(RoutineTest, ManyChildrenThatEndAtOnceDoNotGrowTheStack) {
  int depth = 0;
  auto routine = [&]() -> Routine {
    // If every finished child resumed its parent through a nested call, 100000 rounds would pile
    // up that many calls on the stack.
    for (int i = 0; i < 100000; ++i) co_await ChildWithSynchronousEnd(&depth);
  };
  EXPECT_FALSE(Routines::Global().Start(routine())) << "it ended inside Start";
  EXPECT_EQ(depth, 100000);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsThatRoutineOnly) {
  std::vector<int64_t> survivor;
  bool throwerFreed = false;
  auto thrower = [&]() -> Routine {
    Guard guard(&throwerFreed);
    co_await NextFrame();
    throw std::runtime_error("broken routine");
  };
  auto throwingChild = []() -> Routine {
    co_await NextFrame();
    throw std::logic_error("broken child");
  };
  bool parentContinued = false;
  auto parent = [&]() -> Routine {
    // Nothing here catches the child's exception, so the parent ends with it.
    co_await throwingChild();
    parentContinued = true;
  };
  Routines::Global().Start(thrower());
  Routines::Global().Start(parent());
  // The first entry is made inside Start, the next three in frames 0 to 2, and the routine ends in
  // frame 3, well within the frames run below.
  Routines::Global().Start(CountFrames(&survivor, 4));
  FramesThrough(5);
  EXPECT_TRUE(Logged("broken routine"));
  EXPECT_TRUE(Logged("broken child"));
  EXPECT_TRUE(throwerFreed);
  EXPECT_FALSE(parentContinued) << "the exception ends the whole started routine";
  EXPECT_EQ(survivor.size(), 4u);
  EXPECT_EQ(Routines::Global().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileAreCheckedAfterUpdate) {
  bool flag = false;
  int64_t untilWoke = -1;
  int64_t whileWoke = -1;
  int64_t readyWoke = -1;
  auto until = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    untilWoke = FrameIndex();
  };
  auto whileNot = [&]() -> Routine {
    co_await WaitWhile{[&] { return !flag; }};
    whileWoke = FrameIndex();
  };
  auto alreadyTrue = [&]() -> Routine {
    co_await WaitUntil{[] { return true; }};
    readyWoke = FrameIndex();
  };
  Node* node = SceneSystem::Persistent().CreateRoot("hook");
  // The flag changes in frame 3's update, and both waits end in that same frame because their
  // conditions are checked afterwards.
  node->AddComponent<UpdateHook>()->onUpdate = [&] {
    if (FrameIndex() == 3) flag = true;
  };
  Routines::Global().Start(until());
  Routines::Global().Start(whileNot());
  Routines::Global().Start(alreadyTrue());
  EXPECT_EQ(readyWoke, -1) << "ran at once, before any frame";
  FramesThrough(5);
  EXPECT_EQ(untilWoke, 3);
  EXPECT_EQ(whileWoke, 3);
}

// g++ 12 frees a memory-owning temporary of a co_await operand twice (found with valgrind): such a
// predicate must not compile at the co_await, while the named form copies it safely.
using OwningPredicate = decltype([s = std::string("x")] { return s.empty(); });
using ReferencePredicate = decltype([] { return true; });
// OwningPredicate captures a string and is refused as a temporary but accepted by name. A
// temporary std::function is refused whatever it holds, while a lambda that captures nothing may
// be passed directly.
static_assert(!std::is_constructible_v<WaitUntil, OwningPredicate&&>);
static_assert(!std::is_constructible_v<WaitWhile, std::function<bool()>&&>);
static_assert(std::is_constructible_v<WaitUntil, OwningPredicate&>);
static_assert(std::is_constructible_v<WaitWhile, ReferencePredicate&&>);

// The three waits share one counter: the first ends when calls reaches 3, the second goes on at 4
// and ends at 5, and the third fails at 6 and ends at 7.
TEST_F(RoutineTest, PredicatesOwningMemorySurviveTheWaitWhenNamed) {
  int calls = 0;
  bool done = false;
  auto routine = [&]() -> Routine {
    const auto labelled = [label = std::string(200, 'x'), &calls] {
      return ++calls >= 3 && label.size() == 200;
    };
    co_await WaitUntil{labelled};
    std::function<bool()> counting = [copy = std::vector<int>(64, 7), &calls] {
      return copy[63] == 7 && ++calls < 5;
    };
    co_await WaitWhile{counting};
    const int limit = 7;
    // Captures only an int and a reference, so it owns no memory and can be written in place.
    co_await WaitUntil{[limit, &calls] { return ++calls >= limit; }};
    done = true;
  };
  Routines::Global().Start(routine());
  FramesThrough(12);
  EXPECT_TRUE(done);
  EXPECT_EQ(calls, 7);
}

TEST_F(RoutineTest, AThrowingPredicateEndsItsRoutine) {
  bool freed = false;
  auto routine = [&]() -> Routine {
    Guard guard(&freed);
    co_await NextFrame();
    // The explicit bool return type is needed because the body never returns a value and would
    // otherwise be deduced as void.
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }};
  };
  Routines::Global().Start(routine());
  FramesThrough(3);
  EXPECT_TRUE(freed);
  EXPECT_TRUE(Logged("bad condition"));
}

TEST_F(RoutineTest, ADestroyedRunnerFreesItsRoutines) {
  bool freed = false;
  auto runner = std::make_unique<RoutineRunner>();
  auto routine = [&]() -> Routine {
    Guard guard(&freed);
    // Ten seconds are far more than the frames run here, so only destroying the runner can free
    // the guard.
    co_await WaitForSeconds{10.0f};
  };
  runner->Start(routine());
  Frame();
  runner.reset();
  EXPECT_TRUE(freed);
  FramesThrough(3);  // the scheduler no longer visits it
}

TEST_F(RoutineTest, ARunnerDestroyedDuringTheStepIsSkippedSafely) {
  auto victim = std::make_unique<RoutineRunner>();
  int victimSteps = 0;
  auto killer = [&]() -> Routine {
    // The first wait moves the reset into frame 0's step, while the runners are being visited.
    co_await NextFrame();
    victim.reset();
  };
  auto counted = [&]() -> Routine {
    while (true) {
      co_await NextFrame();
      ++victimSteps;
    }
  };
  Routines::Global().Start(killer());
  victim->Start(counted());
  FramesThrough(3);
  // Either visiting order is accepted: the victim steps once if it is visited before the killer,
  // and not at all otherwise.
  EXPECT_LE(victimSteps, 1);
}

}  // namespace
