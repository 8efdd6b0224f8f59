/*
 * Exercises a process-wide queue that takes callables through Post and runs them on the thread
 * that calls Drain. A drain keeps the posting order, leaves actions posted meanwhile for the next
 * drain, and logs an exception without dropping the actions behind it. The queue is static and
 * outlives a test, so leftovers are drained where they could disturb the result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace {

using engine::MainThreadQueue;

TEST(MainThreadQueueTest, RunsInPostingOrderAndDefersWhatIsPostedWhileDraining) {
  MainThreadQueue::Drain();
  std::vector<int> ran;
  MainThreadQueue::Post([&] { ran.push_back(1); });
  MainThreadQueue::Post([&] {
    ran.push_back(2);
    MainThreadQueue::Post([&] { ran.push_back(4); });
  });
  MainThreadQueue::Post([&] { ran.push_back(3); });
  // The nested Post has not run yet, so three actions wait, not four.
  EXPECT_EQ(MainThreadQueue::Pending(), 3u);
  MainThreadQueue::Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(MainThreadQueue::Pending(), 1u);
  MainThreadQueue::Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

TEST(MainThreadQueueTest, AThrowingActionIsLoggedAndTheOthersRun) {
  engine::Log::SetQuiet(true);
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  int ran = 0;
  MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
  MainThreadQueue::Post([&] { ++ran; });
  MainThreadQueue::Drain();
  // The sink refers to the local errors vector, so it must be replaced before the test returns.
  engine::Log::SetSink(previous);
  engine::Log::SetQuiet(false);
  EXPECT_EQ(ran, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(MainThreadQueueTest, PostsFromOtherThreadsKeepEachThreadsOrder) {
  MainThreadQueue::Drain();
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::vector<int>> seen(kThreads);  // touched on this thread only, by the drain
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &seen, &finished] {
      for (int i = 0; i < kPerThread; ++i) MainThreadQueue::Post([t, i, &seen] { seen[t].push_back(i); });
      ++finished;
    });
  }
  // Drain while the threads post: nothing is lost or run twice.
  while (finished.load() < kThreads) MainThreadQueue::Drain();
  for (auto& th : threads) th.join();
  // A thread raises finished after its last Post, so the loop above can end with actions still
  // queued; this drain runs them.
  MainThreadQueue::Drain();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i);
  }
}

}  // namespace
