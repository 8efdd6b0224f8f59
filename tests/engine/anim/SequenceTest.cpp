/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline, and how looping,
 * completing early and owning a child behave. Tests build a sequence over local floats, advance
 * the clock with RunUntil to chosen moments and compare the floats with values worked out from
 * linear motion.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/scene/FrameTestSupport.h"

namespace {

using namespace engine;

class SequenceTest : public enginetest::EngineFixture {
 protected:
  // A linear tween of a float from its current value to end.
  Tween Move(float& value, float end, float seconds) {
    return Tweens::To(
               nullptr, [&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
        .SetEase(Ease::Linear);
  }
  // Frames at 50 per second keep the timeline's times exact (20 ms each).
  void RunUntil(double seconds) {
    // The margin of one microsecond absorbs rounding in seconds * 1e6; without it a product just
    // above 100000 would cost an extra 20 ms frame.
    while (static_cast<double>(clock_) < seconds * 1e6 - 1) {
      clock_ += 20000;
      RunFrame(clock_);
    }
  }
  void SetUp() override {
    EngineFixture::SetUp();
    // Runs the frame at time 0 first, so tweens made in a test body count from 0.
    RunFrame(0);
  }
  int64_t clock_ = 0;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksFollowTheTimeline) {
  float a = 0;
  float b = 0;
  float c = 0;
  std::vector<std::string> events;
  auto note = [&](const char* what) { return [&events, what] { events.push_back(what); }; };
  Sequence sequence = Tweens::NewSequence();
  sequence
      .Append(Move(a, 1, 0.2f))                 // 0.0 .. 0.2
      .Join(Move(b, 1, 0.4f))                   // 0.0 .. 0.4
      .AppendInterval(0.1f)                     // .. 0.5
      .AppendCallback(note("callback at 0.5"))  // 0.5
      .Append(Move(a, 3, 0.2f))                 // 0.5 .. 0.7, from where the first move ended
      .Insert(0.1f, Move(c, 1, 0.1f))           // 0.1 .. 0.2
      .InsertCallback(0.0f, note("callback at 0"))
      .OnComplete(note("complete"));
  // Join stretches the first step to 0.4, the interval ends at 0.5 and the last move at 0.7. The
  // inserted move lies inside that span and adds nothing.
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);
  RunUntil(0.1);
  // At 0.1 s a is half way through 0.2 s, b a quarter through 0.4 s, and c is only just starting.
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_EQ(c, 0.0f);
  RunUntil(0.2);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(c, 1.0f);
  // 0.48 is the last frame before 0.5, so the second callback must still be missing.
  RunUntil(0.48);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"callback at 0"}));
  RunUntil(0.6);
  EXPECT_EQ(events, (std::vector<std::string>{"callback at 0", "callback at 0.5"}));
  // Half way from 1 to 3. The second move reads its start when it begins, not when it was added,
  // or it would run from 0.
  EXPECT_FLOAT_EQ(a, 2.0f);
  RunUntil(1.0);
  EXPECT_EQ(a, 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"callback at 0", "callback at 0.5", "complete"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
  float a = 0;
  int callbacks = 0;
  int completions = 0;
  Tweens::NewSequence()
      .Append(Move(a, 1, 0.2f))
      .Append(Move(a, 2, 0.2f))
      .InsertCallback(0.1f, [&] { ++callbacks; })
      .SetLoops(3, LoopType::Restart)
      .OnComplete([&] { ++completions; });
  RunUntil(0.5);  // second play, 0.1 s in
  EXPECT_FLOAT_EQ(a, 0.5f) << "a restart rewinds to the first start";
  RunUntil(2.0);
  EXPECT_EQ(a, 2.0f);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(completions, 1);

  float y = 0;
  // Starts at 2.0 s. Going out, y moves until 2.2 and rests until 2.4; coming back, it rests until
  // 2.6 and moves until 2.8. So 2.5 still shows 4 and 2.7 shows 2.
  Tweens::NewSequence().Append(Move(y, 4, 0.2f)).AppendInterval(0.2f).SetLoops(2, LoopType::Yoyo);
  RunUntil(2.2);
  EXPECT_EQ(y, 4.0f);
  RunUntil(2.5);
  EXPECT_EQ(y, 4.0f) << "going back, the interval comes first";
  RunUntil(2.7);
  EXPECT_FLOAT_EQ(y, 2.0f);
  RunUntil(3.0);
  EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, CompleteFinishesEveryChildAndCallbackOnce) {
  float a = 0;
  float b = 0;
  int callbacks = 0;
  int childCompletions = 0;
  int completions = 0;
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Move(a, 1, 1.0f).OnComplete([&] { ++childCompletions; }))
      .AppendCallback([&] { ++callbacks; })
      .Append(Move(b, 2, 1.0f))
      .OnComplete([&] { ++completions; });
  // Stops while the first move is half done and the callback and second move have not begun, so
  // Complete has to carry out all that remains.
  RunUntil(0.5);
  sequence.Complete();
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(childCompletions, 1);
  EXPECT_EQ(completions, 1);
  RunUntil(3.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, ATweenBelongsToOneSequenceAndStepsOnlyThroughIt) {
  float a = 0;
  Tween move = Move(a, 1, 1.0f);
  Sequence first = Tweens::NewSequence();
  first.Append(move).SetDelay(0.5f);
  // The refusal is checked by the logged message and by the final value: the child keeps running
  // in the first sequence.
  Tweens::NewSequence().Append(move);  // refused: it is taken
  EXPECT_TRUE(Logged("sequence"));
  move.Kill();  // refused: it goes with its sequence
  // The delay lasts until 0.5 s, so the child moves from 0.5 to 1.5 and is done well before 2.0.
  RunUntil(0.4);
  EXPECT_EQ(a, 0.0f) << "the sequence's delay holds the child";
  RunUntil(2.0);
  EXPECT_EQ(a, 1.0f);
}

}  // namespace
