/*
 * Builds fake scenes in code and drives the engine by hand, so that tests of the scene stack
 * depend on no real screens and no real clock. Registration stores a builder under a scene name;
 * when the scene is built, it adds a FakeScreen, an optional FakeSlide and a supporter holding the
 * canvases. Tests then advance a simulated time frame by frame and read the shared event log.
 */
#include "SceneStackFixture.h"

#include <algorithm>

#include "engine/scene/Frame.h"
#include "engine/ui/Input.h"
#include "game/app/scenes/SceneUi.h"

namespace scenetest {

std::vector<engine::Canvas*> MakeFakeCanvases(engine::Node& root, int count) {
  // The repeated 3 gives a tie from four canvases on. With two canvases the orders are 5 and 3, so
  // sorting has to reverse the creation order.
  static constexpr int kOrders[] = {5, 3, 7, 3};
  std::vector<engine::Canvas*> canvases;
  for (int i = 0; i < count; ++i) {
    engine::Node* node = i == 0 ? &root : root.CreateChild("Canvas" + std::to_string(i));
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kOrders[i % 4]);
    canvases.push_back(canvas);
  }
  return canvases;
}

// Walks the supporter's array as stored: depth 10 with two canvases expects 10, then 11. The
// controller must already have its Supporter.
void ExpectCanvasOrdersFrom(ZZ::Controller& controller, int depth) {
  const auto& canvases = controller.Supporter->m_CanvasArray;
  for (size_t i = 0; i < canvases.size(); ++i) {
    EXPECT_EQ(canvases[i]->SortingOrder(), depth + static_cast<int>(i))
        << controller.SceneName() << " canvas " << i;
  }
}

void RunEngineFrame(int64_t unscaledNowMicros) {
  engine::Input::BeginFrame();
  engine::RunFrame(unscaledNowMicros);
}

void PressBackKey() {
  engine::Input::QueueBackKey();
}

void RegisterFakeScene(const std::string& name, FakeSceneOptions options) {
  // Name and options are captured by copy because the builder runs after this function has
  // returned.
  engine::SceneSystem::Register(name, [name, options](engine::Scene& scene) {
    engine::Node* root = scene.CreateRoot(name);
    auto* controller = root->AddComponent<FakeScreen>(name);
    if (options.animated) {
      auto* slide = root->AddComponent<FakeSlide>();
      slide->target = controller;
      controller->Animation = slide;
    }
    root->AddComponent<ZZ::ControllerSupporter>(controller, MakeFakeCanvases(*root, options.canvases));
  });
}

FakeScreen* Screen(const std::string& name) {
  // The cast gives null both for a scene that is not found and for a controller that is not a
  // FakeScreen.
  return dynamic_cast<FakeScreen*>(ZZ::SceneManager::Find(name));
}

void SceneStackTest::SetUp() {
  ZZ::SceneManager::Shutdown();
  engine::SceneSystem::Shutdown();
  engine::Input::Reset();
  ZZ::ControllerSupporter::OnTrackingShown = nullptr;
  ZZ::ControllerSupporter::OnTrackingHidden = nullptr;
  // nowMicros_ starts at 0 again in every new fixture object, so the clock must not remember the
  // previous test's time.
  engine::FrameClock::Reset();
  engine::PlayerPrefs::DeleteAll();
  Log().clear();
  RegisterFakeScene("Home");
  RegisterFakeScene("Gameplay");
  RegisterFakeScene("Tutorial");
  RegisterFakeScene("Setting", {.animated = true, .canvases = 1});
  RegisterFakeScene("Pause", {.animated = true, .canvases = 1});
  RegisterFakeScene("Shop", {.animated = true, .canvases = 1});
  RegisterFakeScene("YesNo", {.animated = true, .canvases = 2});
}

void SceneStackTest::TearDown() {
  ZZ::SceneManager::Shutdown();
  engine::SceneSystem::Shutdown();
}

void SceneStackTest::Frame() {
  nowMicros_ += 16667;
  RunEngineFrame(nowMicros_);
}

void SceneStackTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

bool SceneStackTest::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
  // Testing before each frame means a condition that already holds costs no frame; the check after
  // the loop covers the last frame.
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Frame();
  }
  return predicate();
}

void SceneStackTest::StartAtHome() {
  engine::SceneSystem::LoadAsync("Home", engine::LoadSceneMode::Single);
  // A failed ASSERT_TRUE leaves only this method, so the calling test still continues.
  ASSERT_TRUE(RunUntil([] { return Logged("Home.OnShown"); }));
  Frame();
  Log().clear();
}

bool SceneStackTest::Logged(const std::string& line) {
  return std::find(Log().begin(), Log().end(), line) != Log().end();
}

std::vector<std::string> SceneStackTest::LogFrom(const std::string& from) {
  // A line that is not in the log gives an empty result, since the search ends at end().
  auto it = from.empty() ? Log().begin() : std::find(Log().begin(), Log().end(), from);
  return {it, Log().end()};
}

}  // namespace scenetest
