/*
 * Checks that scene loads and unloads are requests carried out in a later frame, and what then
 * happens to nodes, callbacks and the active scene. SetUp registers three builders; a load request
 * names one, and the frame that carries it out runs the builder, whose recorder writes to log_.
 * FrameCalls runs one frame and returns the lines, so the expected lists show the order of
 * teardown, build and callbacks.
 */
#include <gtest/gtest.h>

#include "engine/scene/FrameTestSupport.h"
#include "engine/scene/LifeCycleRecorder.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;
using enginetest::Recorder;
using Log = std::vector<std::string>;

class SceneSystemTest : public enginetest::EngineFixture {
 protected:
  void SetUp() override {
    // The base reset shuts the scene system down, so the scenes are registered after it.
    EngineFixture::SetUp();
    // Each scene holds one root with a recorder named after the scene.
    for (const char* name : {"Home", "Shop", "Popup"}) {
      // name is captured by value because the builder runs after the loop has ended; it points to
      // a string literal, which stays valid.
      SceneSystem::Register(name, [this, name](Scene& scene) {
        log_.push_back(std::string("build ") + name);
        scene.CreateRoot(std::string(name) + "Root")->AddComponent<Recorder>(&log_, name);
      });
    }
  }
  // Runs one frame and returns what it recorded, Update and LateUpdate left out.
  Log FrameCalls() {
    // Lines already in log_ are returned too, so a test clears it first when earlier calls do not
    // matter.
    Frame();
    Log kept;
    for (auto& line : log_) {
      // The text also matches FixedUpdate, so the lists do not depend on whether a fixed step
      // falls in the frame.
      if (line.find("Update") == std::string::npos) kept.push_back(line);
    }
    log_.clear();
    return kept;
  }
  std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (Scene* scene : SceneSystem::Loaded()) names.push_back(scene->Name());
    return names;
  }
  Log log_;
};

TEST_F(SceneSystemTest, ALoadFinishesOnALaterFrameAndStartsBeforeTheFirstUpdate) {
  int64_t loadedOnFrame = -1;
  Frame([&] {  // frame 0 asks
    ASSERT_TRUE(SceneSystem::LoadAsync("Home", LoadSceneMode::Single, [&](Scene& scene) {
      // FrameCount already includes the running frame: during frame 1 it is 2, which gives the
      // index 2 - 1 = 1.
      loadedOnFrame = Time::FrameCount() - 1;
      log_.push_back("loaded " + scene.Name() + (scene.IsLoaded() ? "" : " (not marked loaded)"));
    }));
  });
  EXPECT_EQ(SceneSystem::Get("Home"), nullptr);
  EXPECT_EQ(loadedOnFrame, -1) << "not in the frame that asked";
  EXPECT_EQ(FrameCalls(), (Log{"build Home", "Home:Awake", "Home:OnEnable", "loaded Home"}));
  EXPECT_EQ(loadedOnFrame, 1);
  EXPECT_EQ(SceneSystem::Active(), SceneSystem::Get("Home"));
  log_.clear();
  // Frame 2 has a fixed step, but it comes before Start, so Home gets no FixedUpdate here.
  Frame();
  EXPECT_EQ(log_, (Log{"Home:Start", "Home:Update", "Home:LateUpdate"}));
}

TEST_F(SceneSystemTest, SingleLoadsReplaceEverythingExceptKeptNodesAndAdditiveLoadsAdd) {
  SceneSystem::LoadAsync("Home", LoadSceneMode::Single);
  FramesThrough(2);
  Node* kept = SceneSystem::Get("Home")->CreateRoot("Kept");
  kept->AddComponent<Recorder>(&log_, "kept");
  kept->DontDestroyOnLoad();
  SceneSystem::LoadAsync("Popup", LoadSceneMode::Additive);
  FramesThrough(4);
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Home", "Popup"}));
  EXPECT_EQ(SceneSystem::Active()->Name(), "Home") << "an additive load leaves the active scene";
  log_.clear();

  SceneSystem::LoadAsync("Shop", LoadSceneMode::Single);
  // The old scenes go in reverse order of loading, before the new one is built. The kept node now
  // belongs to the persistent scene, so its recorder reports no OnDisable or OnDestroy.
  EXPECT_EQ(FrameCalls(), (Log{"Popup:OnDisable", "Popup:OnDestroy", "Home:OnDisable", "Home:OnDestroy",
                               "build Shop", "Shop:Awake", "Shop:OnEnable"}));
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Shop"}));
  EXPECT_EQ(SceneSystem::Active()->Name(), "Shop");
  EXPECT_EQ(SceneSystem::Persistent().Find("Kept"), kept);
  EXPECT_TRUE(kept->ActiveInHierarchy());
}

TEST_F(SceneSystemTest, UnloadDestroysTheScenesNodesOnALaterFrame) {
  SceneSystem::LoadAsync("Home", LoadSceneMode::Single);
  SceneSystem::LoadAsync("Popup", LoadSceneMode::Additive);
  FramesThrough(2);
  log_.clear();
  bool done = false;
  Frame([&] {
    // A failed ASSERT_TRUE returns from this lambda only; the test body goes on.
    ASSERT_TRUE(SceneSystem::UnloadAsync("Popup", [&] { done = true; }));
    EXPECT_FALSE(SceneSystem::UnloadAsync("Popup")) << "already on its way out";
  });
  EXPECT_FALSE(done) << "not in the frame that asked";
  EXPECT_NE(SceneSystem::Get("Popup"), nullptr);
  log_.clear();
  EXPECT_EQ(FrameCalls(), (Log{"Popup:OnDisable", "Popup:OnDestroy"}));
  EXPECT_TRUE(done);
  EXPECT_EQ(SceneSystem::Get("Popup"), nullptr);
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Home"}));
  EXPECT_FALSE(SceneSystem::UnloadAsync("Popup"));
}

TEST_F(SceneSystemTest, AnUnknownSceneIsALoggedErrorAndNothingElse) {
  EXPECT_FALSE(SceneSystem::LoadAsync("Nowhere", LoadSceneMode::Single));
  EXPECT_TRUE(Logged("Nowhere"));
  EXPECT_FALSE(SceneSystem::IsRegistered("Nowhere"));
  // These frames would carry out a load that had been queued in spite of the error.
  FramesThrough(3);
  EXPECT_TRUE(SceneSystem::Loaded().empty());
}

TEST_F(SceneSystemTest, ForEachRootVisitsKeptNodesFirstAndSkipsDestroyedOnes) {
  SceneSystem::LoadAsync("Home", LoadSceneMode::Single);
  FramesThrough(2);
  SceneSystem::Persistent().CreateRoot("Overlay");
  // No frame runs after this Destroy, so the node is still waiting to be removed and the walk
  // itself has to skip it.
  SceneSystem::Get("Home")->CreateRoot("Doomed")->Destroy();
  std::vector<std::string> names;
  SceneSystem::ForEachRoot([&](Node& root) { names.push_back(root.Name()); });
  EXPECT_EQ(names, (std::vector<std::string>{"Overlay", "HomeRoot"}));
}

}  // namespace
