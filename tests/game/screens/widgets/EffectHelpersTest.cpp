// The skeletal and particle effect helpers.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/ui/ParticleBurst.h"
#include "game/screens/widgets/ParticleAnimationHelper.h"
#include "game/screens/widgets/SkeletonGraphic.h"
#include "game/screens/widgets/SpineAnimationHelper.h"
#include "tests/game/screens/widgets/WidgetFixture.h"

namespace {

// Plays the two effect helpers in a stepped scene and compares them with what the skeleton, the
// node and the particle burst show after a known number of frames. Each fixture's Build loads a
// scene and leaves raw pointers to its objects in members, so a test calls Build before it touches
// them, and a second Build in the same test points them at the new objects. One frame is 1/60 s,
// which is how durations below turn into frame counts.
class SpineAnimationHelperTest : public widgettest::WidgetFixture {
 protected:
  void Build() {
    Load([this](engine::Scene&, engine::Node* canvas) {
      node = canvas->CreateChild("BestScore");
      auto* clips = node->AddComponent<engine::Animation>();
      engine::Node* n = node;
      clips->AddClip({"burst", 2.0f, [n](float t) { n->SetLocalRotation(t * 360.0f); }});
      skeleton = node->AddComponent<UI::SkeletonGraphic>();
      skeleton->SetSetupPose([n] { n->SetLocalRotation(0.0f); });
      helper = node->AddComponent<UI::SpineAnimationHelper>();
    });
  }
  engine::Node* node = nullptr;
  UI::SkeletonGraphic* skeleton = nullptr;
  UI::SpineAnimationHelper* helper = nullptr;
};

TEST_F(SpineAnimationHelperTest, DurationStretchesTheAnimation) {
  struct Case {
    float duration;
    float timeScale;
    int framesToEnd;
  };
  // The clip is 2 s long, so a duration of 0.5 s gives a scale of 2 / 0.5 = 4 and an end after 30
  // frames. Zero and negative durations leave the scale at 1, and the clip runs its full 120
  // frames.
  const Case cases[] = {{0.5f, 4.0f, 30}, {0.0f, 1.0f, 120}, {-1.0f, 1.0f, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    Build();
    // Turned away from zero first; otherwise the zero rotation checked below would hold even if
    // PlayAnim touched nothing.
    node->SetLocalRotation(90.0f);
    ASSERT_TRUE(helper->PlayAnim("burst", c.duration, false));
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), c.timeScale);
    EXPECT_FLOAT_EQ(node->Rect().localRotation, 0.0f);  // from the setup pose
    // Looks one frame before the end and then one frame after it, so rounding in the summed frame
    // times cannot decide the result.
    Frames(c.framesToEnd - 1);
    EXPECT_EQ(skeleton->CurrentAnimation(), "burst");
    Frames(2);
    EXPECT_EQ(skeleton->CurrentAnimation(), "");
  }
}

TEST_F(SpineAnimationHelperTest, LoopsUntilStoppedAndRefusesMissingNames) {
  Build();
  ASSERT_TRUE(helper->PlayAnim("burst", 0.5f, true));
  // The clip takes 30 frames at this duration, so 100 frames is past its third round and a clip
  // that did not loop would have ended.
  Frames(100);
  EXPECT_EQ(skeleton->CurrentAnimation(), "burst");
  helper->Stop();
  EXPECT_EQ(skeleton->CurrentAnimation(), "");
  EXPECT_FALSE(helper->PlayAnim("no_such", 1.0f, false));
}

class ParticleAnimationHelperTest : public widgettest::WidgetFixture {
 protected:
  void Build(bool playOnStart, float delay) {
    Load([this, playOnStart, delay](engine::Scene&, engine::Node* canvas) {
      engine::Node* holder = canvas->CreateChild("Confetti");
      engine::Node* effect = holder->CreateChild("Burst");
      burst = effect->AddComponent<engine::ParticleBurst>();
      // Equal bounds fix each particle's life at 5 s, or 300 frames, so none has died when the
      // tests compare AliveCount with count.
      burst->minLifetime = burst->maxLifetime = 5.0f;
      helper = holder->AddComponent<ParticleAnimationHelper>();
      helper->_particleSystem = burst;
      helper->_playOnStart = playOnStart;
      helper->_delayTime = delay;
    });
  }
  engine::ParticleBurst* burst = nullptr;
  ParticleAnimationHelper* helper = nullptr;
};

TEST_F(ParticleAnimationHelperTest, PlaysOnStartAfterTheDelayOfGameTime) {
  Build(true, 0.5f);
  EXPECT_FALSE(burst->IsPlaying());
  // The delay of 0.5 s is 30 frames: nothing may play at frame 29, and the whole burst must be out
  // by frame 31.
  Frames(29);
  EXPECT_FALSE(burst->IsPlaying());
  Frames(2);
  EXPECT_EQ(burst->AliveCount(), static_cast<size_t>(burst->count));

  Build(true, 0.0f);
  EXPECT_TRUE(burst->IsPlaying());
  Build(false, 0.0f);
  Frames(90);
  EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(ParticleAnimationHelperTest, PlayRestartsFromNothingAndStopHidesTheEffect) {
  Build(false, 0.0f);
  // Stop deactivates the effect's node even when nothing has played, so the Play that follows has
  // to activate it again.
  helper->Stop();
  EXPECT_FALSE(burst->GetNode()->ActiveSelf());
  helper->Play();
  helper->Play();
  EXPECT_TRUE(burst->GetNode()->ActiveSelf());
  EXPECT_EQ(burst->AliveCount(), static_cast<size_t>(burst->count));  // one burst, not two
  helper->Stop();
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_FALSE(burst->GetNode()->ActiveSelf());
}

}  // namespace
