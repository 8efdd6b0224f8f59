/*
 * Checks the order of component life-cycle calls by comparing exact lists of recorded lines.
 * Recorder components append to the fixture's log_, the tests run numbered frames, and Take hands
 * over what has gathered since the previous check. Frames start at 0, 16.7, 33.3 ms and so on,
 * with the first fixed step in frame 2, so the number of frames a test has already run decides
 * whether FixedUpdate belongs in its list.
 */
#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/FrameTestSupport.h"
#include "engine/scene/LifeCycleRecorder.h"

namespace {

using namespace engine;
using enginetest::Recorder;
using Log = std::vector<std::string>;

class LifeCycleTest : public enginetest::EngineFixture {
 protected:
  // A root of the always-loaded scene, so components wake at once.
  Node* Root(const char* name) { return SceneSystem::Persistent().CreateRoot(name); }
  // Returns the calls recorded since the last Take.
  Log Take() {
    // Recorders hold the address of log_, so its contents are swapped out while the vector itself
    // stays in place, empty for the next check.
    Log taken;
    taken.swap(log_);
    return taken;
  }
  Log log_;
};

TEST_F(LifeCycleTest, AwakeEnableStartThenUpdatesInOrder) {
  Node* node = Root("n");
  node->AddComponent<Recorder>(&log_, "a");
  node->AddComponent<Recorder>(&log_, "b");
  EXPECT_EQ(Take(), (Log{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  Frame();  // frame 0: no fixed step is due yet
  EXPECT_EQ(Take(), (Log{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
  // Two frames land in one list: frame 1 at 16.7 ms has no fixed step, while frame 2 runs one
  // ahead of its updates.
  FramesThrough(2);  // 33 ms: one fixed step by frame 2
  EXPECT_EQ(Take(), (Log{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "a:FixedUpdate",
                         "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

// Awake and OnEnable come inside SetActive(true) itself, while Start waits for the next frame.
// That is frame 1, which has no fixed step.
TEST_F(LifeCycleTest, AComponentOnAnInactiveNodeWakesWhenTheNodeFirstBecomesActive) {
  Node* parent = Root("parent");
  parent->SetActive(false);
  Node* child = parent->CreateChild("child");
  auto* recorder = child->AddComponent<Recorder>(&log_, "c");
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(recorder->IsActiveAndEnabled());
  Frame();
  EXPECT_TRUE(Take().empty()) << "no Start or Update while inactive";
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Log{"c:Awake", "c:OnEnable"}));
  Frame();
  EXPECT_EQ(Take(), (Log{"c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifeCycleTest, DeactivatingAParentDisablesEverythingEnabledBelow) {
  Node* parent = Root("parent");
  Node* child = parent->CreateChild("child");
  Node* sleeping = parent->CreateChild("sleeping");
  parent->AddComponent<Recorder>(&log_, "p");
  child->AddComponent<Recorder>(&log_, "c");
  child->AddComponent<Recorder>(&log_, "off")->SetEnabled(false);
  sleeping->AddComponent<Recorder>(&log_, "s");
  sleeping->SetActive(false);
  Frame();
  Take();
  parent->SetActive(false);
  // The recorders "off" and "s" were already disabled during set-up, so neither gets a second
  // OnDisable.
  EXPECT_EQ(Take(), (Log{"p:OnDisable", "c:OnDisable"}));
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  Frame();
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Log{"p:OnEnable", "c:OnEnable"})) << "no second Awake; the inactive child stays asleep";
  Frame();
  EXPECT_EQ(Take(),
            (Log{"p:FixedUpdate", "c:FixedUpdate", "p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate"}))
      << "no second Start";
}

TEST_F(LifeCycleTest, StartWaitsUntilAComponentDisabledEarlyIsEnabled) {
  Node* node = Root("n");
  auto* recorder = node->AddComponent<Recorder>(&log_, "r");
  recorder->SetEnabled(false);
  FramesThrough(1);
  EXPECT_EQ(Take(), (Log{"r:Awake", "r:OnEnable", "r:OnDisable"}));
  recorder->SetEnabled(true);
  // Frame 2 has a fixed step, but it runs before Start, so r gets no FixedUpdate yet.
  Frame();
  EXPECT_EQ(Take(), (Log{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifeCycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Node* parent = Root("parent");
  Node* child = parent->CreateChild("child");
  auto* p = parent->AddComponent<Recorder>(&log_, "p");
  child->AddComponent<Recorder>(&log_, "c");
  child->AddComponent<Recorder>(&log_, "off")->SetEnabled(false);
  Node* never = child->CreateChild("never");
  never->SetActive(false);
  never->AddComponent<Recorder>(&log_, "never");
  Frame();
  Take();
  p->onUpdate = [&] { parent->Destroy(); };
  Frame([&] {
    log_.push_back(SceneSystem::Persistent().Find("parent/child") != nullptr ? "draw: still there"
                                                                             : "draw: gone");
  });
  // p asked for the destruction from its own Update and loses its LateUpdate as well. The recorder
  // "off" woke when it was added, so it gets OnDestroy, but it is disabled already and gets no
  // second OnDisable.
  EXPECT_EQ(Take(), (Log{"p:Update", "draw: still there", "p:OnDisable", "c:OnDisable", "p:OnDestroy",
                         "c:OnDestroy", "off:OnDestroy"}))
      << "no Update after Destroy (c), disable before destroy, nothing for a component that never woke";
  EXPECT_EQ(SceneSystem::Persistent().Find("parent"), nullptr);
}

TEST_F(LifeCycleTest, TreeChangesDuringUpdateDoNotBreakTheWalk) {
  Node* a = Root("a");
  Node* b = Root("b");
  auto* ra = a->AddComponent<Recorder>(&log_, "a");
  b->AddComponent<Recorder>(&log_, "b");
  Frame();
  Take();
  bool changed = false;
  ra->onUpdate = [&] {
    // std::exchange returns the old value, so the changes are made in the first Update and skipped
    // in later ones.
    if (std::exchange(changed, true)) return;
    a->AddComponent<Recorder>(&log_, "a2");
    a->CreateChild("new")->AddComponent<Recorder>(&log_, "new");
    SceneSystem::Persistent().CreateRoot("later")->AddComponent<Recorder>(&log_, "later");
    b->Destroy();
  };
  Frame();
  // b is destroyed before the walk gets to it, so it has neither Update nor LateUpdate, yet its
  // OnDisable and OnDestroy wait for the end of the frame.
  EXPECT_EQ(Take(), (Log{"a:Update", "a2:Awake", "a2:OnEnable", "new:Awake", "new:OnEnable", "later:Awake",
                         "later:OnEnable", "a:LateUpdate", "b:OnDisable", "b:OnDestroy"}))
      << "components added during Update start on the next frame";
  Frame();
  EXPECT_EQ(Take(), (Log{"a:FixedUpdate", "a2:Start", "new:Start", "later:Start", "a:Update", "a2:Update",
                         "new:Update", "later:Update", "a:LateUpdate", "a2:LateUpdate", "new:LateUpdate",
                         "later:LateUpdate"}))
      << "a fixed step comes before Start, so the new components get their first one next time";
}

TEST_F(LifeCycleTest, OnDestroyMayDestroyMoreNodes) {
  Node* first = Root("first");
  Node* second = Root("second");
  first->AddComponent<Recorder>(&log_, "1")->onDestroy = [&] { second->Destroy(); };
  second->AddComponent<Recorder>(&log_, "2");
  Frame();
  Take();
  first->Destroy();
  Frame();
  // first was marked before the frame, so "1" gets no Update while "2" runs a full frame. The
  // end-of-frame pass must also take nodes marked while it is running, or second would survive
  // into the next frame.
  EXPECT_EQ(Take(),
            (Log{"2:Update", "2:LateUpdate", "1:OnDisable", "1:OnDestroy", "2:OnDisable", "2:OnDestroy"}));
  EXPECT_TRUE(SceneSystem::Persistent().Roots().empty());
}

// Adds one to the counter after each frame wait and never finishes by itself, so it runs until its
// owner stops it. The counter must outlive the routine.
Routine Forever(int* steps) {
  while (true) {
    co_await NextFrame();
    ++*steps;
  }
}

TEST_F(LifeCycleTest, RoutinesOfAComponentStopWhenItIsDisabledOrDestroyed) {
  Node* node = Root("n");
  auto* a = node->AddComponent<Recorder>(&log_, "a");
  auto* b = node->AddComponent<Recorder>(&log_, "b");
  int aSteps = 0;
  int bSteps = 0;
  ASSERT_TRUE(a->StartRoutine(Forever(&aSteps)));
  ASSERT_TRUE(b->StartRoutine(Forever(&bSteps)));
  FramesThrough(2);
  EXPECT_EQ(aSteps, 3);
  a->SetEnabled(false);
  EXPECT_EQ(a->Routines().Count(), 0u);
  EXPECT_FALSE(a->StartRoutine(Forever(&aSteps))) << "an inactive component starts nothing";
  EXPECT_TRUE(Logged("not active and enabled"));
  node->Destroy();
  Frame();
  // Destruction waits for the end of the frame, so b may still have stepped in it. The count is
  // therefore read after that frame and must hold through frames 4 to 6.
  const int bAtDestroy = bSteps;
  FramesThrough(6);
  EXPECT_EQ(aSteps, 3);
  EXPECT_EQ(bSteps, bAtDestroy);
}

TEST_F(LifeCycleTest, ApplicationEventsReachActiveEnabledComponentsOnly) {
  Root("on")->AddComponent<Recorder>(&log_, "on");
  Root("off")->AddComponent<Recorder>(&log_, "off")->SetEnabled(false);
  Node* inactive = Root("inactive");
  inactive->AddComponent<Recorder>(&log_, "inactive");
  inactive->SetActive(false);
  Take();
  // No frame runs here, so the calls must arrive during the broadcast itself.
  SceneSystem::BroadcastPause(true);
  SceneSystem::BroadcastPause(false);
  EXPECT_EQ(Take(), (Log{"on:Pause", "on:Resume"}));
}

TEST_F(LifeCycleTest, FreeingADetachedTreeSendsDisableThenDestroy) {
  auto tree = std::make_unique<Node>("tree");
  tree->AddComponent<Recorder>(&log_, "t");
  tree->CreateChild("leaf")->AddComponent<Recorder>(&log_, "l");
  Take();
  // Freeing the owner sends the calls at once, without a frame. They have to go out before the
  // components' destructors begin, because a virtual call from a base destructor would no longer
  // reach Recorder.
  tree.reset();
  EXPECT_EQ(Take(), (Log{"t:OnDisable", "l:OnDisable", "t:OnDestroy", "l:OnDestroy"}));
}

}  // namespace
