// A scene of the UI under test, loaded and stepped frame by frame on the headless clock.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/host/FrameRunner.h"
#include "engine/host/HeadlessClock.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/DrawSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

namespace uitest {

// Loads one scene built by the test. The screen is 1080 x 1920 pixels by default, so canvas units
// and pixels differ only by the centre origin.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneSystem::Shutdown();
    engine::Input::Reset();
    engine::FrameClock::Reset();
    engine::CanvasSpace::SetScreenPixels(1080, 1920);
  }
  void TearDown() override {
    engine::SceneSystem::Shutdown();
    engine::Input::Reset();
    engine::DrawSystem::SetCurrentRenderer(nullptr);
  }

  // Draws into an offscreen picture of this size from now on.
  void UseRenderer(int width, int height) {
    renderer = engine::OffscreenRenderer::Create(width, height);
    ASSERT_NE(renderer, nullptr);
    runner.UseRenderer(renderer.get());
  }

  // Builds and loads a scene with an event system and one root canvas ("Canvas"); returns the scene.
  engine::Scene& Load(const std::function<void(engine::Scene&, engine::Node* canvas)>& build) {
    // A fresh name each time: the previous scene of the test is still loaded until this one arrives.
    const std::string name = "UiTest" + std::to_string(++loads_);
    engine::SceneSystem::Register(name, [build](engine::Scene& scene) {
      scene.CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
      engine::Node* canvas = scene.CreateRoot("Canvas");
      rootCanvas_ = canvas->AddComponent<engine::Canvas>();
      build(scene, canvas);
    });
    engine::SceneSystem::LoadAsync(name, engine::LoadSceneMode::Single);
    for (int i = 0;
         i < 5 && (engine::SceneSystem::Get(name) == nullptr || !engine::SceneSystem::Get(name)->IsLoaded());
         ++i) {
      Frame();
    }
    engine::Scene* scene = engine::SceneSystem::Get(name);
    EXPECT_NE(scene, nullptr);
    Frame();  // Start and the first Update
    return *scene;
  }

  // Runs one frame.
  void Frame() { runner.Step(clock.Advance()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // Pointer events at canvas points, each followed by a frame that dispatches it.
  void Press(engine::Vec2 p) { Pointer(engine::PointerSample::Phase::Down, p); }
  void Move(engine::Vec2 p) { Pointer(engine::PointerSample::Phase::Move, p); }
  void Release(engine::Vec2 p) { Pointer(engine::PointerSample::Phase::Up, p); }
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  void Pointer(engine::PointerSample::Phase phase, engine::Vec2 canvasPoint) {
    engine::Input::QueuePointer(phase, engine::CanvasSpace::CanvasToScreen(canvasPoint));
    Frame();
  }

  // A child with a rect at a position and size and a solid image (a raycast target).
  static engine::Node* Box(engine::Node* parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                           engine::Color color = engine::Color::White()) {
    engine::Node* node = parent->CreateChild(name);
    node->SetAnchoredPosition(position);
    node->SetSize(size);
    node->AddComponent<engine::UiImage>("", color);
    return node;
  }

  // The canvas of the scene being built ("Canvas").
  engine::Canvas* RootCanvas() const { return rootCanvas_; }

  int loads_ = 0;
  static inline engine::Canvas* rootCanvas_ = nullptr;
  engine::HeadlessClock clock{1.0 / 60.0};
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  engine::FrameRunner runner;
};

}  // namespace uitest
