/*
 * Checks clip playback by stepping frames at 60 per second and watching the value the clips write.
 * The fixture builds one Animation with two opposite one-second fades and records each reported
 * end with its frame, so the tests can check both the pose and the moment a clip ends.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/scene/FrameTestSupport.h"

namespace {

using namespace engine;

class AnimationTest : public enginetest::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    animation_ = SceneSystem::Persistent().CreateRoot("shield")->AddComponent<Animation>();
    animation_->AddClip({"FadeIn", 1.0f, [this](float t) { alpha_ = 1.0f - t; }});
    animation_->AddClip({"FadeOut", 1.0f, [this](float t) { alpha_ = t; }});
    animation_->SetEndCallback([this](const std::string& clip) {
      // FrameCount is one more than the index of the current frame, hence the minus one.
      ended_.push_back(clip + " at frame " + std::to_string(Time::FrameCount() - 1));
    });
  }
  Animation* animation_ = nullptr;
  float alpha_ = -1.0f;
  std::vector<std::string> ended_;
};

TEST_F(AnimationTest, AClipPlaysAtItsSpeedPosesItsLastFrameAndReportsItsEndOnce) {
  Frame();  // frame 0; the component starts
  // Speed 2 squeezes the one-second clip into 0.5 s, which is 30 frames: half way at frame 15,
  // finished at frame 30.
  animation_->State("FadeOut")->speed = 1.0f / 0.5f;
  ASSERT_TRUE(animation_->Play("FadeOut"));
  EXPECT_EQ(alpha_, 0.0f) << "posed at its start at once";
  FramesThrough(15);
  EXPECT_NEAR(alpha_, 0.5f, 1e-3f);
  EXPECT_TRUE(animation_->IsPlaying("FadeOut"));
  FramesThrough(30);
  EXPECT_EQ(alpha_, 1.0f);
  EXPECT_FALSE(animation_->IsPlaying());
  EXPECT_EQ(ended_, (std::vector<std::string>{"FadeOut at frame 30"}));
  FramesThrough(40);
  EXPECT_EQ(ended_.size(), 1u);
}

TEST_F(AnimationTest, PlayingAnotherClipStopsTheFirstAndPosingByHandWorks) {
  Frame();
  animation_->Play("FadeOut");
  FramesThrough(10);
  animation_->Play("FadeIn");
  EXPECT_FALSE(animation_->IsPlaying("FadeOut"));
  // FadeIn writes 1 - t, so a value of 1 shows it was posed at its start by Play, before another
  // frame ran.
  EXPECT_EQ(alpha_, 1.0f);
  animation_->Stop();
  AnimationState* out = animation_->State("FadeOut");
  out->enabled = true;
  out->SetNormalizedTime(0.25f);
  animation_->Sample();
  EXPECT_FLOAT_EQ(alpha_, 0.25f);
  out->enabled = false;
  FramesThrough(80);
  // Neither being replaced, being stopped nor being sampled by hand counts as reaching the end.
  EXPECT_TRUE(ended_.empty());
  EXPECT_FALSE(animation_->Play("Missing"));
  EXPECT_TRUE(Logged("Missing"));
}

TEST_F(AnimationTest, LoopingAndKeyframedClips) {
  float x = 0;
  auto& bounce = animation_->AddClip(
      {"Bounce", 0.5f,
       KeyframeTrack({{0.0f, 0.0f}, {0.25f, 10.0f}, {0.5f, 0.0f}}, 0.5f, [&](float v) { x = v; }),
       WrapMode::Loop});
  Frame();
  animation_->Play("Bounce");
  FramesThrough(8);  // 0.133 s
  // The track climbs from 0 to 10 in 0.25 s, so 8 frames (0.133 s) give about 5.33. Frame 38 is
  // 0.133 s into the next loop and gives the same.
  EXPECT_NEAR(x, 10.0f * (8.0f / 60.0f) / 0.25f, 1e-2f);
  FramesThrough(38);  // 0.633 s: 0.133 s into the second play
  EXPECT_NEAR(x, 10.0f * ((38.0f / 60.0f) - 0.5f) / 0.25f, 1e-2f);
  EXPECT_TRUE(bounce.enabled);
  EXPECT_TRUE(ended_.empty());
}

}  // namespace
