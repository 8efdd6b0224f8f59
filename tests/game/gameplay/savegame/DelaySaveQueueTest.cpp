#include <gtest/gtest.h>

#include "game/gameplay/savegame/DelaySaveQueue.h"

namespace {

constexpr int64_t kSecond = 1'000'000;

// A queue on a hand-moved clock that counts its saves.
class DelaySaveQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    queue.SetSave([this] { ++saves; });
  }
  // Runs frames of 1/60 s for the given seconds.
  void RunFor(double seconds) {
    const int64_t end = now + static_cast<int64_t>(seconds * kSecond);
    while (now < end) {
      now += kSecond / 60;
      queue.Step();
    }
  }
  int64_t now = 0;
  int saves = 0;
  DelaySaveQueue queue{[this] { return now; }};
};

TEST_F(DelaySaveQueueTest, ABurstOfRequestsIsWrittenOnce30SecondsAfterTheFirst) {
  queue.DelaySave();
  queue.Step();  // taken on the next frame
  const int64_t first = now;
  for (int i = 0; i < 9; ++i) {
    RunFor(2.0);
    queue.DelaySave();  // a pending save is not restarted
  }
  EXPECT_EQ(saves, 0);
  while (saves == 0) RunFor(1.0 / 60);
  EXPECT_EQ(saves, 1);
  EXPECT_GE(now - first, 30 * kSecond);
  EXPECT_LT(now - first, 30 * kSecond + kSecond / 30);
  EXPECT_FALSE(queue.IsPending());
  RunFor(60);
  EXPECT_EQ(saves, 1);
}

TEST_F(DelaySaveQueueTest, RequestsWaitForTheNextFrame) {
  queue.DelaySave();
  EXPECT_FALSE(queue.IsPending());
  queue.Step();
  EXPECT_TRUE(queue.IsPending());
}

TEST_F(DelaySaveQueueTest, PauseWritesAtOnceEvenForAChangeOfThisFrame) {
  queue.DelaySave();
  queue.Flush();  // the request was not taken yet: it is still written
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(queue.IsPending());
  RunFor(40);
  EXPECT_EQ(saves, 1);  // the flushed save is not repeated

  queue.DelaySave();
  RunFor(5);
  queue.Flush();
  EXPECT_EQ(saves, 2);
}

TEST_F(DelaySaveQueueTest, FlushWithNothingPendingWritesNothing) {
  queue.Flush();
  RunFor(1);
  queue.Flush();
  EXPECT_EQ(saves, 0);
}

TEST_F(DelaySaveQueueTest, CancelStopsThePendingSaveInRequestOrder) {
  queue.DelaySave();
  queue.CancelCurrentDelaySaveIfAny();
  RunFor(40);
  EXPECT_EQ(saves, 0);

  queue.CancelCurrentDelaySaveIfAny();
  queue.DelaySave();  // a request after the cancel starts a new delayed save
  RunFor(31);
  EXPECT_EQ(saves, 1);
}

TEST_F(DelaySaveQueueTest, ARequestMadeByTheSaveItselfWaitsForTheNextFrame) {
  queue.SetSave([this] {
    ++saves;
    if (saves == 1) queue.DelaySave();
  });
  queue.DelaySave();
  RunFor(30.5);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(queue.IsPending());
  RunFor(30.5);
  EXPECT_EQ(saves, 2);
}

}  // namespace
