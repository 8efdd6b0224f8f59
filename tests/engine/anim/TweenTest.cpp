/*
 * Checks single tweens: curve shapes, exact end values, callback timing, loops, completing and
 * killing, node lifetime, unscaled time and the ready-made node and text tweens. Most tests bind a
 * getter and setter to local variables, step to a given frame index with FramesThrough at 60
 * frames per second, and compare values or recorded events. Frame numbers in the expectations are
 * durations times 60.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/scene/FrameTestSupport.h"

namespace {

using namespace engine;

class TweenTest : public enginetest::EngineFixture {
 protected:
  // Index of the current frame, with the first frame as 0.
  int64_t FrameIndex() const { return Time::FrameCount() - 1; }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndTheOvershootShapesBackCurves) {
  const Ease all[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                      Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                      Ease::InOutBack, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce};
  for (Ease ease : all) {
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f) << static_cast<int>(ease);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f) << static_cast<int>(ease);
  }
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f) << "back curves pull back first";
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "and overshoot at the end";
  EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.2f, kDefaultOvershoot), Evaluate(Ease::InOutBack, 0.2f), 1e-6f);
  // A larger overshoot pulls the curve further below zero early on, so the value at 0.2 is
  // smaller.
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.2f, 4.0f), Evaluate(Ease::InOutBack, 0.2f, 1.0f));
  // Without overshoot both give 1 - 0.5 cubed = 0.875 at the middle.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.0f), Evaluate(Ease::OutCubic, 0.5f), 1e-5f)
      << "no overshoot is cubic";
  // 1 - 0.5 squared = 0.75.
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
}

TEST_F(TweenTest, EndValuesAreExactWhateverTheCurve) {
  const Ease eases[] = {Ease::Linear,    Ease::OutQuad,   Ease::OutBack,
                        Ease::InOutBack, Ease::OutBounce, Ease::InCubic};
  for (Ease ease : eases) {
    // FramesThrough takes an absolute frame index, so each pass needs the frame count to start
    // over or it would run no frames.
    ResetEngine();
    float value = 0.1f;
    Vec2 point{0.3f, -7.1f};
    Color color = Color::Black();
    Tweens::To(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.37f)
        .SetEase(ease, 2.5f);
    Tweens::To(
        nullptr, [&] { return point; }, [&](Vec2 v) { point = v; }, Vec2{1.3f, 2.9f}, 0.41f)
        .SetEase(ease);
    Tweens::To(
        nullptr, [&] { return color; }, [&](Color c) { color = c; }, Color{0.2f, 0.4f, 0.6f, 0.3f}, 0.2f)
        .SetEase(ease);
    // The longest tween takes 0.41 s, just under 25 frames, so all three are finished by frame 40.
    FramesThrough(40);
    // Compared with EXPECT_EQ on purpose: the last step has to land on the end value itself, not
    // on a start-plus-difference result that rounding leaves slightly off.
    EXPECT_EQ(value, 0.7f) << static_cast<int>(ease);
    EXPECT_EQ(point, (Vec2{1.3f, 2.9f})) << static_cast<int>(ease);
    EXPECT_EQ(color, (Color{0.2f, 0.4f, 0.6f, 0.3f})) << static_cast<int>(ease);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
  }
}

TEST_F(TweenTest, CallbacksFireOnTimeAndCompletionOnce) {
  float value = 0;
  std::vector<std::string> events;
  Frame();  // frame 0
  Tweens::To(
      nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
      .SetDelay(0.25f)
      .OnStart([&] {
        events.push_back("start " + std::to_string(FrameIndex()) + " from " + std::to_string(value));
      })
      .OnComplete([&] { events.push_back("complete " + std::to_string(FrameIndex())); });
  // Changed after the tween was made but before its delay ends. The event text "from 0.500000"
  // proves that the getter is read at the start and not at creation.
  value = 0.5f;  // read at start, after the delay
  FramesThrough(100);
  EXPECT_EQ(events, (std::vector<std::string>{"start 15 from 0.500000", "complete 45"}))
      << "made after frame 0 (counts as during it): 0.25 s of delay ends on frame 15, 0.5 s later is frame "
         "45";
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  // Each case plays from 2 to 10; endValue is where the value must rest after the last loop, which
  // for yoyo depends on whether the number of loops is odd or even.
  struct Case {
    const char* what;
    int loops;
    LoopType type;
    float endValue;
  };
  const Case cases[] = {
      {"restart three times ends at the end", 3, LoopType::Restart, 10.0f},
      {"yoyo twice ends where it began", 2, LoopType::Yoyo, 2.0f},
      {"yoyo three times ends at the end", 3, LoopType::Yoyo, 10.0f},
  };
  for (const Case& c : cases) {
    ResetEngine();
    float value = 2.0f;
    float peak = 0;
    int completions = 0;
    Tweens::To(
        nullptr, [&] { return value; },
        [&](float v) {
          value = v;
          peak = std::max(peak, v);
        },
        10.0f, 0.2f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completions; });
    // One play of 0.2 s is 12 frames, so three loops end at frame 36 and frame 35 must not have
    // completed yet.
    FramesThrough(12 * c.loops - 1);
    EXPECT_EQ(completions, 0) << c.what;
    FramesThrough(60);
    EXPECT_EQ(value, c.endValue) << c.what;
    EXPECT_EQ(completions, 1) << c.what;
    // The two-loop yoyo ends where it started, so only the peak shows that it travelled to the far
    // end.
    EXPECT_GT(peak, 9.0f) << c.what;
  }
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillFiresNothing) {
  float a = 0;
  float b = 0;
  float c = 0;
  int completions = 0;
  // Loops without end, so it has no natural completion and reports a duration of -1. Complete
  // still takes it to its end value of 5 and fires the callback.
  Tween forever = Tweens::To(
                      nullptr, [&] { return a; }, [&](float v) { a = v; }, 5.0f, 1.0f)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completions; });
  Tween delayed = Tweens::To(
                      nullptr, [&] { return b; }, [&](float v) { b = v; }, 3.0f, 1.0f)
                      .SetDelay(2.0f)
                      .OnComplete([&] { ++completions; });
  Tween killed = Tweens::To(
                     nullptr, [&] { return c; }, [&](float v) { c = v; }, 4.0f, 1.0f)
                     .OnComplete([&] { ++completions; });
  FramesThrough(10);
  EXPECT_TRUE(forever.IsPlaying());
  EXPECT_FLOAT_EQ(forever.Duration(), -1.0f);
  forever.Complete();
  delayed.Complete();
  killed.Kill();
  EXPECT_EQ(a, 5.0f);
  EXPECT_EQ(b, 3.0f) << "a tween still in its delay completes too";
  // One completion each from forever and delayed; the killed tween adds none.
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(forever.IsActive());
  EXPECT_FALSE(killed.IsPlaying());
  // A kill leaves the value where it was, so it is remembered here and must not change in later
  // frames.
  const float cAtKill = c;
  FramesThrough(100);
  EXPECT_EQ(c, cAtKill);
  EXPECT_EQ(completions, 2);
  forever.Complete();  // dead handles are harmless
  killed.Kill(true);
}

TEST_F(TweenTest, TweensDieWithTheirNode) {
  Node* node = SceneSystem::Persistent().CreateRoot("n");
  Node* child = node->CreateChild("child");
  int completions = 0;
  Tweens::MoveAnchored(child, {100, 0}, 1.0f).OnComplete([&] { ++completions; });
  Tween scale = Tweens::Scale(node, 2.0f, 1.0f);
  Sequence sequence = Tweens::NewSequence();  // bound to nothing, but holds a tween bound to the child
  sequence.Append(Tweens::Width(child, 300, 0.5f)).OnComplete([&] { ++completions; });
  FramesThrough(10);
  // Counts the move, the scale and the sequence. The width tween runs inside its sequence and is
  // not counted separately.
  EXPECT_EQ(Tweens::ActiveCount(), 3u);
  // Only the parent is destroyed, yet one frame later the child's tweens are gone too, and so is
  // the sequence that held one of them.
  node->Destroy();
  FramesThrough(11);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(sequence.IsActive());
  FramesThrough(100);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillAllOfANodeCanCompleteThem) {
  Node* node = SceneSystem::Persistent().CreateRoot("n");
  Tweens::Rotate(node, 90, 1.0f);
  Tweens::Rotate(node, 90, 1.0f);  // relative: both add to the start each reads
  Tweens::MoveLocal(node, {5, 5}, 1.0f);
  // Bound to no node, so KillAll for this node must leave it running.
  Tween other = Tweens::DelayedCall(nullptr, 1.0f, [] {});
  // Lets both rotations start and read 0 before they are completed. Each then ends at 0 + 90, so
  // the result is 90 and not 180.
  Frame();
  Tweens::KillAll(node, true);
  EXPECT_EQ(node->Rect().localRotation, 90.0f) << "the second rotation read the same start";
  EXPECT_EQ(node->LocalPosition(), (Vec2{5, 5}));
  EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
  float scaled = 0;
  float unscaled = 0;
  Tweens::To(
      nullptr, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  Tweens::To(
      nullptr, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
      .SetUpdate(true);
  // Set after both tweens are made: 40 frames cover the 0.5 s of the unscaled one, while the other
  // gets no time and stays at 0.
  Time::SetTimeScale(0.0f);
  FramesThrough(40);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, NodeTweensMoveScaleRotateAndJump) {
  Node* node = SceneSystem::Persistent().CreateRoot("n");
  node->SetAnchoredPosition({0, 0});
  float highest = 0;
  int landings = 0;
  // Two arcs of height 100 over 1 s, thus 30 frames each. The update callback samples the height
  // on the way, since the final position alone would not show the jump.
  Tweens::JumpAnchored(node, {300, 0}, 100, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
    highest = std::max(highest, node->Rect().anchoredPosition.y);
    if (node->Rect().anchoredPosition.y < 1.0f) ++landings;
  });
  Tweens::Scale(node, Vec2{2, 3}, 0.5f);
  Tweens::RotateTo(node, -45, 0.5f);
  FramesThrough(70);
  EXPECT_EQ(node->Rect().anchoredPosition, (Vec2{300, 0}));
  // The tolerance allows for frames that do not fall exactly on the top of an arc.
  EXPECT_NEAR(highest, 100.0f, 1.0f);
  EXPECT_GE(landings, 3) << "start, between the two arcs, end";
  EXPECT_EQ(node->Rect().localScale, (Vec2{2, 3}));
  EXPECT_EQ(node->Rect().localRotation, -45.0f);
  // Starts after frame 70 and needs 6 frames, so it is over by frame 80.
  Tweens::MoveWorld(node, {10, 20}, 0.1f);
  FramesThrough(80);
  EXPECT_EQ(node->WorldPosition(), (Vec2{10, 20}));
}

TEST_F(TweenTest, CountingAndTypingCallTheSetterOnChanges) {
  std::vector<int> counted;
  std::vector<std::string> typed;
  // About 30 frames pass but only six numbers are recorded, so the setter is called when the whole
  // number changes and not on every frame.
  Tweens::Count(nullptr, 0, 5, 0.5f, [&](int v) { counted.push_back(v); }).SetEase(Ease::Linear);
  // Five letters in six bytes: the expected list grows by a letter at a time, from the empty text
  // to the full one, with both bytes of the second letter arriving together.
  Tweens::Type(nullptr, "h\xC3\xA9llo", 0.5f, [&](const std::string& s) {
    typed.push_back(s);
  }).SetEase(Ease::Linear);
  FramesThrough(40);
  EXPECT_EQ(counted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(typed,
            (std::vector<std::string>{"", "h", "h\xC3\xA9", "h\xC3\xA9l", "h\xC3\xA9ll", "h\xC3\xA9llo"}))
      << "the two-byte letter is never split";
}

}  // namespace
