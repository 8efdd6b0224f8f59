// Task helpers on the long-lived runner.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/FrameTestSupport.h"
#include "game/app/task/CoroutineExtension.h"
#include "game/app/task/TaskManager.h"

namespace {

using namespace ZTask;

class TaskTest : public enginetest::EngineFixture {};

TEST_F(TaskTest, ActionsAfterFramesAndSeconds) {
  Frame();
  int frames = 0, seconds = 0;
  // A count of 2 skips the first frame that follows and runs the action in the second.
  TaskManager::DoNextFrame([&] { ++frames; }, 2);
  TaskManager::DoSecondsAfter([&] { ++seconds; }, 0.1f);
  Frame();
  EXPECT_EQ(frames, 0);
  Frame();
  EXPECT_EQ(frames, 1);
  // Two frames are only about 0.033 s, so the 0.1 s delay is still running.
  EXPECT_EQ(seconds, 0);
  FramesThrough(nextFrame_ + 6);  // 0.1 s at 60 frames per second
  EXPECT_EQ(seconds, 1);
}

TEST_F(TaskTest, MainThreadActionsRunInOrderNextFrame) {
  std::string order;
  TaskManager::ExecuteOnMainThread([&] { order += 'a'; });
  TaskManager::ExecuteOnMainThread([&] { order += 'b'; });
  // Queuing must not run the action on the spot, even when the caller is already on the main
  // thread.
  EXPECT_EQ(order, "");
  Frame();
  EXPECT_EQ(order, "ab");
}

// Reports 10, 20, 30 and so on, waiting a frame after each. With 0 steps it ends without a value
// or a wait. It holds out by reference, so the Yields object must outlive the routine.
engine::Routine Request(Yields& out, int steps) {
  for (int i = 1; i <= steps; ++i) {
    out.Yield(i * 10);
    co_await engine::NextFrame();
  }
}

TEST_F(TaskTest, RunHandsOverTheLastValue) {
  std::optional<int> result;
  // Kept apart from result, since an empty result alone could also mean that the callback never
  // ran.
  bool called = false;
  TaskManager::StartCoroutine(CoroutineExtension::Run<int>([](Yields& y) { return Request(y, 3); },
                                                           [&](std::optional<int> v) {
                                                             called = true;
                                                             result = v;
                                                           }));
  FramesThrough(nextFrame_ + 4);
  ASSERT_TRUE(called);
  // Three steps yield 10, 20 and 30, and only the last reaches the callback.
  EXPECT_EQ(result, 30);

  called = false;
  TaskManager::StartCoroutine(CoroutineExtension::Run<std::string>([](Yields& y) { return Request(y, 0); },
                                                                   [&](std::optional<std::string> v) {
                                                                     called = true;
                                                                     EXPECT_FALSE(v.has_value());
                                                                   }));
  // No frame runs in between: a routine that never waits finishes inside StartCoroutine, callback
  // included.
  EXPECT_TRUE(called);
}

TEST_F(TaskTest, YieldersShareOneWaitPerLength) {
  // Compares addresses, not values: asking again for the same length must return the same object.
  EXPECT_EQ(&Yielders::Get(0.5f), &Yielders::Get(0.5f));
  EXPECT_NE(&Yielders::Get(0.5f), &Yielders::Get(1.0f));
  EXPECT_FLOAT_EQ(Yielders::Get(1.0f).seconds, 1.0f);
}

}  // namespace
