// The slide and clip screen animations: timing on real time (also with the game's time stopped),
// directions, and the clip animation's report one frame after its end.
#include <gmock/gmock.h>

#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "game/app/scenes/SceneManager.h"
#include "game/screens/widgets/SceneCanvasAnimation.h"
#include "game/screens/widgets/SceneLegacyAnimation.h"
#include "tests/game/screens/widgets/WidgetFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Frame numbers (of the fixture's clock) at which the animation reported.
struct Reports {
  // One entry per report in the order they came, such as "shown@15" for OnShown at frame 15.
  std::vector<std::string> events;
};

// Replaces both report hooks of Base with a log entry and does not call the Base versions, so a
// report ends here. The log and the clock are borrowed from the fixture and must outlive the
// component.
template <typename Base>
class Recording : public Base {
 public:
  explicit Recording(Reports* reports, const engine::HeadlessClock* clock)
      : reports_(reports), clock_(clock) {}
  void OnShown() override { reports_->events.push_back("shown@" + std::to_string(clock_->Frame())); }
  void OnHidden() override { reports_->events.push_back("hidden@" + std::to_string(clock_->Frame())); }

 private:
  Reports* reports_;
  const engine::HeadlessClock* clock_;
};

class SceneCanvasAnimationTest : public widgettest::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    // A time of 0.25 s is 15 frames of 1/60 s, so the tests can name the exact frame of a report.
    // The setting is static and outlasts the test, which is why TearDown sets it again.
    ZZ::SceneManager::SetSceneAnimationTime(0.25f);
  }
  void TearDown() override {
    ZZ::SceneManager::SetSceneAnimationTime(0.283f);
    WidgetFixture::TearDown();
  }
  void Build(ZZ::SceneCanvasAnimation::AnimationDirection direction) {
    Load([this, direction](engine::Scene&, engine::Node* canvas) {
      engine::Node* panel = canvas->CreateChild("Popup");
      panel->SetSize({800.0f, 600.0f});
      slide = panel->AddComponent<Recording<ZZ::SceneCanvasAnimation>>(&reports, &clock);
      slide->m_AnimationDirection = direction;
    });
  }
  engine::Vec2 Position() const { return slide->GetNode()->Rect().anchoredPosition; }
  Recording<ZZ::SceneCanvasAnimation>* slide = nullptr;
  Reports reports;
};

TEST_F(SceneCanvasAnimationTest, SlidesFromItsEdgeInTheAnimationTimeOfRealTime) {
  using Dir = ZZ::SceneCanvasAnimation::AnimationDirection;
  // The edges lie a whole canvas away, 1080 units sideways or the canvas height up or down, and do
  // not depend on the panel's own 800 x 600.
  const float height = engine::CanvasSpace::CanvasSize().y;
  struct Case {
    Dir direction;
    engine::Vec2 edge;
  };
  const Case cases[] = {{Dir::FROM_RIGHT, {1080.0f, 0.0f}},
                        {Dir::FROM_TOP, {0.0f, height}},
                        {Dir::FROM_BOTTOM, {0.0f, -height}}};
  // The same frame numbers are expected at both scales. With scale 0, a slide that ran on scaled
  // time would never leave its edge and would fail the checks.
  for (float timeScale : {1.0f, 0.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "direction " << static_cast<int>(c.direction) << " time scale " << timeScale);
      reports.events.clear();
      Build(c.direction);
      // Set after Build and put back to 1 at the end of each case, so the next scene loads with
      // time running normally.
      engine::Time::SetTimeScale(timeScale);
      EXPECT_FLOAT_EQ(slide->AnimationTime(), 0.25f);
      // The waiting place is neither the edge nor the final position, so Show has to move the
      // panel to its edge before sliding; the positions after 7 frames prove that it did.
      slide->HideBeforeShowing();
      EXPECT_EQ(Position(), ZZ::SceneCanvasAnimation::kOutOfSight);

      // Reports are compared relative to this frame, so frames spent on loading or on earlier
      // cases do not matter.
      const int64_t start = clock.Frame();
      slide->Show(true);
      Frames(7);  // 7/60 s of 0.25 s: linear, so 46.7 % of the way
      // This gives t = 0.1167 / 0.25 = 0.467. From the right edge the panel should then be at x =
      // 1080 * 0.533 = 576.
      const float t = (7.0f / 60.0f) / 0.25f;
      EXPECT_NEAR(Position().x, c.edge.x * (1 - t), 0.5f);
      EXPECT_NEAR(Position().y, c.edge.y * (1 - t), 0.5f);
      EXPECT_THAT(reports.events, IsEmpty());
      Frames(8);  // 15 frames = 0.25 s
      EXPECT_THAT(reports.events, ElementsAre("shown@" + std::to_string(start + 15)));
      EXPECT_EQ(Position(), (engine::Vec2{0.0f, 0.0f}));

      // Hiding goes back to the edge the panel came from and takes another 15 frames, so its
      // report falls on start + 30.
      slide->Hide(true);
      Frames(15);
      EXPECT_THAT(reports.events,
                  ElementsAre("shown@" + std::to_string(start + 15), "hidden@" + std::to_string(start + 30)));
      EXPECT_EQ(Position(), c.edge);
      engine::Time::SetTimeScale(1.0f);
    }
  }
}

TEST_F(SceneCanvasAnimationTest, WithoutAnimationItIsPlacedAndReportsAtOnce) {
  Build(ZZ::SceneCanvasAnimation::AnimationDirection::FROM_RIGHT);
  slide->Show(false);
  EXPECT_EQ(Position(), (engine::Vec2{0.0f, 0.0f}));
  slide->Hide(false);
  EXPECT_EQ(Position(), (engine::Vec2{1080.0f, 0.0f}));
  // No frame is stepped between Show and Hide, so both reports must carry the current frame
  // number.
  const std::string now = std::to_string(clock.Frame());
  EXPECT_THAT(reports.events, ElementsAre("shown@" + now, "hidden@" + now));
  EXPECT_EQ(slide->CurrentState(), ZZ::SceneCanvasAnimation::State::IDLE);
}

TEST_F(SceneCanvasAnimationTest, NonPositiveStackTimeFallsBackToTheDefault) {
  ZZ::SceneManager::SetSceneAnimationTime(0.0f);
  Build(ZZ::SceneCanvasAnimation::AnimationDirection::FROM_RIGHT);
  EXPECT_FLOAT_EQ(slide->AnimationTime(), ZZ::SceneCanvasAnimation::kDefaultAnimationTime);
}

// A screen with "Show" (scale 0 -> 1) and "Hide" (1 -> 0) clips of 1 s at speed 1.
class SceneLegacyAnimationTest : public widgettest::WidgetFixture {
 protected:
  void Build(float stackTime) {
    // The stack time is set before the scene loads, because the tests read the clip speeds right
    // after Build.
    ZZ::SceneManager::SetSceneAnimationTime(stackTime);
    Load([this](engine::Scene&, engine::Node* canvas) {
      panel = canvas->CreateChild("Popup");
      auto* clips = panel->AddComponent<engine::Animation>();
      engine::Node* node = panel;
      clips->AddClip({"Show", 1.0f, [node](float t) { node->SetLocalScale({t, t}); }});
      clips->AddClip({"Hide", 1.0f, [node](float t) { node->SetLocalScale({1 - t, 1 - t}); }});
      legacy = panel->AddComponent<Recording<ZZ::SceneLegacyAnimation>>(&reports, &clock);
    });
  }
  void TearDown() override {
    ZZ::SceneManager::SetSceneAnimationTime(0.283f);
    WidgetFixture::TearDown();
  }
  // The clips set both axes to the same value, so x stands for the whole scale.
  float Scale() const { return panel->Rect().localScale.x; }
  engine::Node* panel = nullptr;
  Recording<ZZ::SceneLegacyAnimation>* legacy = nullptr;
  Reports reports;
};

TEST_F(SceneLegacyAnimationTest, ClipsLastTheStackTimeAndReportOneFrameAfterTheirEnd) {
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    reports.events.clear();
    Build(0.25f);
    engine::Time::SetTimeScale(timeScale);
    // A clip of 1 s has to fit into 0.25 s, so its speed becomes 1 / 0.25 = 4.
    EXPECT_FLOAT_EQ(legacy->m_Animation->State("Show")->speed, 4.0f);

    legacy->HideBeforeShowing();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    const int64_t start = clock.Frame();
    legacy->Show(true);
    // After 14 frames the clip has played 14 / 60 * 4 = 0.93 s of its 1 s, so the scale is still
    // short of 1.
    Frames(14);
    EXPECT_LT(Scale(), 1.0f);
    Frame();  // 15 frames = 0.25 s: the last pose, no report yet
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_THAT(reports.events, IsEmpty());
    // The report comes on the 16th frame, after the full-size pose has had a frame of its own.
    Frame();
    EXPECT_THAT(reports.events, ElementsAre("shown@" + std::to_string(start + 16)));
    EXPECT_FALSE(legacy->IsPlaying());

    legacy->Hide(true);
    // Hide follows the same pattern, 15 frames of clip and one more for the report, so it lands on
    // start + 32.
    Frames(16);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_THAT(reports.events,
                ElementsAre("shown@" + std::to_string(start + 16), "hidden@" + std::to_string(start + 32)));
    engine::Time::SetTimeScale(1.0f);
  }
}

TEST_F(SceneLegacyAnimationTest, WithoutAnimationPosesTheLastFrameAndReportsAtOnce) {
  Build(0.25f);
  legacy->Show(false);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  legacy->Hide(false);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  Frames(5);  // the engine does not play the clips on its own afterwards
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  // Both reports were made before the five frames stepped above, so those are taken off again.
  const std::string now = std::to_string(clock.Frame() - 5);
  EXPECT_THAT(reports.events, ElementsAre("shown@" + now, "hidden@" + now));
}

TEST_F(SceneLegacyAnimationTest, MissingClipReportsAtOnceInsteadOfHangingTheStack) {
  Build(0.25f);
  // Build adds only "Show" and "Hide", so this name finds no clip. The report still has to come in
  // the same frame, since a caller waiting for it would otherwise never go on.
  legacy->m_ShowAnimName = "PopIn";
  legacy->Show(true);
  EXPECT_THAT(reports.events, ElementsAre("shown@" + std::to_string(clock.Frame())));
}

TEST_F(SceneLegacyAnimationTest, ZeroStackTimeKeepsTheClipsOwnLength) {
  // A stack time of zero gives no usable speed to divide by, so the clip keeps speed 1: 60 frames
  // for its 1 s and one more for the report, 61 in all.
  Build(0.0f);
  EXPECT_FLOAT_EQ(legacy->m_Animation->State("Show")->speed, 1.0f);
  const int64_t start = clock.Frame();
  legacy->Show(true);
  Frames(61);
  EXPECT_THAT(reports.events, ElementsAre("shown@" + std::to_string(start + 61)));
}

}  // namespace
