// The slide animation on a popup opened and closed through the real scene stack, with the game's
// time stopped: it still arrives and leaves in the stack's animation time.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/app/scenes/SceneManager.h"
#include "game/screens/widgets/SceneCanvasAnimation.h"
#include "tests/game/app/scenes/SceneStackFixture.h"

namespace {

class SlidePopupTest : public scenetest::SceneStackTest {
 protected:
  void SetUp() override {
    SceneStackTest::SetUp();
    // Real time follows the frames this fixture runs.
    engine::FrameClock::SetRealtimeSource(+[] { return engine::Time::UnscaledNowMicros(); });
    engine::SceneSystem::Register("Slide", [this](engine::Scene& scene) {
      engine::Node* root = scene.CreateRoot("Slide");
      auto* canvas = root->AddComponent<engine::Canvas>();
      auto* controller = root->AddComponent<scenetest::FakeScreen>("Slide");
      panel = root->CreateChild("Panel");
      panel->SetSize({800.0f, 900.0f});
      auto* slide = panel->AddComponent<ZZ::SceneCanvasAnimation>();
      slide->target = controller;
      controller->Animation = slide;
      root->AddComponent<ZZ::ControllerSupporter>(controller, std::vector<engine::Canvas*>{canvas});
    });
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    ZZ::SceneManager::SetSceneAnimationTime(0.283f);
    engine::FrameClock::SetRealtimeSource(nullptr);
    SceneStackTest::TearDown();
  }
  // Frames run until the line is logged.
  int FramesUntil(const std::string& line) {
    int frames = 0;
    while (!Logged(line) && frames < 600) {
      Frame();
      ++frames;
    }
    return frames;
  }
  engine::Node* panel = nullptr;
};

TEST_F(SlidePopupTest, PopupSlidesInAndOutWhileTheGameIsPaused) {
  StartAtHome();
  ZZ::SceneManager::SetSceneAnimationTime(0.25f);
  engine::Time::SetTimeScale(0.0f);

  ZZ::SceneManager::Popup("Slide");
  const int inFrames = FramesUntil("Slide.OnShown");
  // Load, the supporter's four frames, then 0.25 s = 15 frames of slide.
  EXPECT_GE(inFrames, 15);
  EXPECT_LE(inFrames, 15 + ZZ::ControllerSupporter::WAIT_ANIM_FRAME + 4);
  EXPECT_EQ(panel->Rect().anchoredPosition, (engine::Vec2{0.0f, 0.0f}));

  ZZ::SceneManager::Close();
  const int outFrames = FramesUntil("Slide.OnHidden");
  EXPECT_GE(outFrames, 15);
  EXPECT_LE(outFrames, 15 + ZZ::ControllerSupporter::WAIT_ANIM_FRAME + 2);
  EXPECT_EQ(panel->Rect().anchoredPosition, (engine::Vec2{1080.0f, 0.0f}));
}

}  // namespace
