/*
 * Sends simulated presses, moves and releases at canvas points and checks which node received
 * which pointer call, and in what order. A Recorder hooks an EventTrigger on the nodes of interest
 * and turns their calls into strings such as "Box.down", while plain buttons are checked through
 * click counters. The scene must be loaded before the event system is fetched or configured,
 * because Load creates a new one with each scene. The last test uses the same frame stepping for
 * the back key, which goes to listeners instead of nodes.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"

namespace {

using engine::Node;
using engine::Vec2;
using uitest::UiFixture;

// Records which nodes got which pointer calls.
struct Recorder {
  std::vector<std::string> calls;
  // The listeners keep the address of this Recorder, so it must not move and must outlive any
  // pointer call to the watched nodes. The name is copied into them, so they do not depend on the
  // node for it.
  void Watch(Node* node) {
    auto* t = node->AddComponent<engine::EventTrigger>();
    const std::string name = node->Name();
    t->onPointerDown.AddListener(
        [this, name](engine::PointerEventData&) { calls.push_back(name + ".down"); });
    t->onPointerUp.AddListener([this, name](engine::PointerEventData&) { calls.push_back(name + ".up"); });
    t->onClick.AddListener([this, name](engine::PointerEventData&) { calls.push_back(name + ".click"); });
    t->onBeginDrag.AddListener([this, name](engine::PointerEventData&) { calls.push_back(name + ".begin"); });
    t->onDrag.AddListener([this, name](engine::PointerEventData&) { calls.push_back(name + ".drag"); });
    t->onEndDrag.AddListener([this, name](engine::PointerEventData&) { calls.push_back(name + ".end"); });
  }
  bool Has(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

using EventDispatch = UiFixture;

// A spans x -100 to 100 and B spans -50 to 150, so the tap at 60 hits both and the one at -80 hits
// A alone. The higher sorting order wins, negative values included (-1 beats -2), and a tie goes
// to the later canvas.
TEST_F(EventDispatch, TopmostTargetWinsByCanvasOrderThenHierarchy) {
  struct Case {
    int firstOrder;
    int secondOrder;
    const char* winner;
  };
  // Two canvases with a box each at the same place; the second canvas comes later in the hierarchy.
  const Case cases[] = {{0, 0, "B"}, {5, 0, "A"}, {0, 5, "B"}, {-1, -2, "A"}};
  for (const Case& c : cases) {
    Recorder rec;
    Load([&](engine::Scene& scene, Node* canvas) {
      RootCanvas()->SetSortingOrder(c.firstOrder);
      rec.Watch(Box(canvas, "A", {0, 0}, {200, 200}));
      Node* second = scene.CreateRoot("Second");
      second->AddComponent<engine::Canvas>()->SetSortingOrder(c.secondOrder);
      rec.Watch(Box(second, "B", {50, 0}, {200, 200}));
    });
    Tap({60, 0});
    // Comparing the whole list also proves that the box underneath got no call.
    EXPECT_EQ(rec.calls,
              (std::vector<std::string>{std::string(c.winner) + ".down", std::string(c.winner) + ".up",
                                        std::string(c.winner) + ".click"}))
        << c.firstOrder << " vs " << c.secondOrder;
    Tap({-80, 0});  // only A is there
    EXPECT_TRUE(rec.Has("A.click"));
  }
}

TEST_F(EventDispatch, LaterSiblingIsOnTopAndEventsBubbleToTheNearestHandler) {
  Recorder rec;
  Load([&](engine::Scene&, Node* canvas) {
    rec.Watch(Box(canvas, "Under", {0, 0}, {300, 300}));
    Node* over = Box(canvas, "Over", {0, 0}, {300, 300});
    rec.Watch(over);
    Box(over, "Decoration", {0, 0}, {100, 100});  // no handler: its parent takes the events
  });
  Tap({0, 0});
  // The hit lands on Decoration and climbs to its parent Over. It stops there, and Under gets
  // nothing because it is a sibling, not an ancestor.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"Over.down", "Over.up", "Over.click"}));
}

// Separates the two switches of a group. Turning off interactable disables the button but leaves
// it as an obstacle, while turning off raycast blocking lets the hit reach the box behind.
TEST_F(EventDispatch, CanvasGroupsLetHitsThroughOrTurnButtonsOff) {
  int clicks = 0;
  Recorder rec;
  engine::CanvasGroup* group = nullptr;
  engine::Button* button = nullptr;
  Load([&](engine::Scene&, Node* canvas) {
    rec.Watch(Box(canvas, "Below", {0, 0}, {400, 400}));
    Node* panel = canvas->CreateChild("Panel");
    panel->StretchToParent();
    group = panel->AddComponent<engine::CanvasGroup>();
    Node* b = Box(panel, "Button", {0, 0}, {200, 200});
    button = b->AddComponent<engine::Button>();
    button->onClick.AddListener([&] { ++clicks; });
  });
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rec.calls.empty());

  group->SetInteractable(false);  // the button still covers Below but does nothing
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(button->CurrentState(), engine::Selectable::State::Disabled);

  // Interactable is restored first, so the tap that follows passes through because of the raycast
  // switch alone.
  group->SetInteractable(true);
  group->SetBlocksRaycasts(false);  // hits pass through to what is behind
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rec.Has("Below.click"));
}

// A button can be turned off by its interactable flag or by disabling the component. Each is tried
// while the other is on, and the last tap shows that neither leaves the button stuck.
TEST_F(EventDispatch, DisabledButtonGetsNothing) {
  int clicks = 0;
  engine::Button* button = nullptr;
  Load([&](engine::Scene&, Node* canvas) {
    button = Box(canvas, "Button", {0, 0}, {200, 200})->AddComponent<engine::Button>();
    button->onClick.AddListener([&] { ++clicks; });
  });
  button->SetInteractable(false);
  Tap({0, 0});
  EXPECT_FALSE(button->IsPressed());
  button->SetInteractable(true);
  button->SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  button->SetEnabled(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventDispatch, DragThresholdSeparatesClicksFromDrags) {
  struct Case {
    float threshold;
    float distance;
    bool drags;
  };
  // A distance equal to the threshold already counts as a drag. In that case the two moves are
  // only 5 units each, so the distance has to be measured from the press and not from the previous
  // move.
  const Case cases[] = {{10, 6, false}, {10, 10, true}, {10, 40, true}, {50, 40, false}};
  for (const Case& c : cases) {
    Recorder rec;
    Load([&](engine::Scene&, Node* canvas) { rec.Watch(Box(canvas, "Box", {0, 0}, {300, 300})); });
    // Set again for each case, after Load, because the new scene brings its own event system.
    engine::EventSystem::Current()->SetDragThreshold(c.threshold);
    Press({0, 0});
    Move({c.distance * 0.5f, 0});
    Move({c.distance, 0});
    Release({c.distance, 0});
    EXPECT_EQ(rec.Has("Box.click"), !c.drags) << c.threshold << " / " << c.distance;
    EXPECT_EQ(rec.Has("Box.begin"), c.drags);
    EXPECT_EQ(rec.Has("Box.end"), c.drags);
  }
}

TEST_F(EventDispatch, ReleaseElsewhereIsNoClickAndADraggedContainerTakesThePressAway) {
  Recorder rec;
  int clicks = 0;
  engine::Button* item = nullptr;
  Load([&](engine::Scene&, Node* canvas) {
    Node* list = Box(canvas, "List", {0, 0}, {600, 600});
    rec.Watch(list);  // drags like a scroll view
    item = Box(list, "Item", {0, 0}, {200, 200})->AddComponent<engine::Button>();
    item->onClick.AddListener([&] { ++clicks; });
  });
  Press({0, 0});
  Release({250, 250});  // over List, not Item
  // The press belongs to Item, so a release outside it is no click there. It is none for List
  // either, which never received the press.
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(rec.calls.empty());

  Press({0, 0});
  EXPECT_TRUE(item->IsPressed());
  // Item handles presses but not drags, so the drag goes to its ancestor List. This one move
  // delivers both the begin and the first drag call.
  Move({0, 50});
  EXPECT_FALSE(item->IsPressed());  // the drag took the press away
  Release({0, 50});
  // The release point is still inside Item, which spans -100 to 100, so it is the lost press and
  // not the position that prevents the click.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"List.begin", "List.drag", "List.end"}));

  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventDispatch, DisabledEventSystemBlocksInputAndReleasesTheHeldPress) {
  Recorder rec;
  Load([&](engine::Scene&, Node* canvas) { rec.Watch(Box(canvas, "Box", {0, 0}, {300, 300})); });
  engine::EventSystem* system = engine::EventSystem::Current();
  ASSERT_NE(system, nullptr);
  Press({0, 0});
  system->SetEnabled(false);
  // Disabling ends the held press at once, without waiting for a frame, and sends an up but no
  // click.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"Box.down", "Box.up"}));
  // A disabled system is no longer the current one, so the pointer fetched earlier is what makes
  // it possible to enable it again below.
  EXPECT_EQ(engine::EventSystem::Current(), nullptr);
  Release({0, 0});
  Tap({0, 0});
  // Input queued while the system is disabled adds no calls to the two already recorded.
  EXPECT_EQ(rec.calls.size(), 2u);
  system->SetEnabled(true);
  Tap({0, 0});
  EXPECT_TRUE(rec.Has("Box.click"));
}

TEST_F(EventDispatch, DestroyingThePressedNodeEndsThePressQuietly) {
  Recorder rec;
  Node* box = nullptr;
  Load([&](engine::Scene&, Node* canvas) {
    box = Box(canvas, "Box", {0, 0}, {300, 300});
    rec.Watch(box);
  });
  Press({0, 0});
  // Destruction takes effect at the end of the frame, so the node has to be stepped past before
  // the release. After that the press has no target: no up is sent, and the system no longer
  // reports a held press.
  box->Destroy();
  Frame();  // gone at the end of this frame
  Release({0, 0});
  EXPECT_EQ(rec.calls, std::vector<std::string>{"Box.down"});
  EXPECT_FALSE(engine::EventSystem::Current()->IsPressed());
}

// Listeners are asked from the newest to the oldest until one returns true. One that returns false
// sees the key and lets it travel on.
TEST_F(EventDispatch, BackKeyReachesTheNewestListenerThatTakesIt) {
  Load([](engine::Scene&, Node*) {});
  std::vector<std::string> calls;
  const int base = engine::Input::AddBackKeyListener([&] {
    calls.push_back("base");
    return true;
  });
  const int popup = engine::Input::AddBackKeyListener([&] {
    calls.push_back("popup");
    return true;
  });
  engine::Input::AddBackKeyListener([&] {
    calls.push_back("observer");
    return false;
  });
  engine::Input::QueueBackKey();
  Frame();
  EXPECT_TRUE(engine::Input::GetBackKeyDown());
  // The observer is asked first and declines, then the popup takes the key, so base is not called.
  EXPECT_EQ(calls, (std::vector<std::string>{"observer", "popup"}));
  Frame();
  // The key counts as down only in the frame that processed it.
  EXPECT_FALSE(engine::Input::GetBackKeyDown());
  engine::Input::RemoveBackKeyListener(popup);
  engine::Input::QueueBackKey();
  Frame();
  // With the popup removed, the key passes the observer and falls through to base.
  EXPECT_EQ(calls.back(), "base");
  engine::Input::RemoveBackKeyListener(base);
}

}  // namespace
