/*
 * Checks where nodes end up in world space, against values worked out by hand. Anchors pick a
 * point or a span in the parent rect, the anchored position offsets the pivot from there, and the
 * size delta is added to the span. y grows upwards and a positive rotation is counter-clockwise.
 * The later tests change a parent or swap it for another and check that the results below it
 * follow.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectRectNear(Rect actual, Rect expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.w, expected.w, 1e-3f) << what;
  EXPECT_NEAR(actual.h, expected.h, 1e-3f) << what;
}

// A root of 400 x 200 centred at (100, 50) in world space.
std::unique_ptr<Node> MakeParent() {
  auto parent = std::make_unique<Node>("Parent");
  parent->SetSize({400, 200});
  parent->SetAnchoredPosition({100, 50});
  return parent;
}

TEST(NodeLayoutTest, ARootIsPlacedByItsAnchoredPositionAndSizedByItsSizeDelta) {
  auto root = MakeParent();
  ExpectNear(root->WorldPosition(), {100, 50}, "pivot at the anchored position");
  ExpectNear(root->Size(), {400, 200}, "size is the size delta");
  // With the default pivot in the middle, x is 100 - 400 / 2 = -100 and y is 50 - 200 / 2 = -50.
  ExpectRectNear(root->WorldRect(), {-100, -50, 400, 200}, "world rect");
  root->SetPivot({0, 0});
  ExpectRectNear(root->WorldRect(), {100, 50, 400, 200}, "a lower-left pivot sits at the position");
}

TEST(NodeLayoutTest, ChildrenAreLaidOutInTheParentRect) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect worldRect;
  };
  // Parent world rect: x -100..300, y -50..150.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {10, 20}, {85, 60, 50, 20}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}, {250, 100, 50, 50}},
      {"lower-left with offset", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {5, 6}, {-95, -44, 30, 40}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-90, -40, 380, 180}},
      {"stretched horizontally, bottom strip",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 30},
       {0, 0},
       {-100, -50, 400, 30}},
      {"pivot offsets the anchored position",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 1},
       {10, 10},
       {0, 0},
       {100, 40, 10, 10}},
  };
  // Worked through for "centred": the anchors meet at the parent's centre (100, 50), the offset
  // (10, 20) puts the pivot at (110, 70), and taking off half the size, (25, 10), gives the corner
  // (85, 60).
  for (const Case& c : cases) {
    auto parent = MakeParent();
    Node* child = parent->CreateChild("Child");
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    // Written directly because SetSize takes the final size, while the table holds the delta: -20
    // on a span of 400 gives a width of 380.
    child->Rect().sizeDelta = c.sizeDelta;
    child->SetAnchoredPosition(c.anchoredPosition);
    ExpectRectNear(child->WorldRect(), c.worldRect, c.what);
  }
}

TEST(NodeLayoutTest, ScaleAndRotationActAboutThePivot) {
  auto parent = MakeParent();
  Node* child = parent->CreateChild("Child");
  child->SetAnchoredPosition({10, 0});
  // The child's offset of 10 from the parent's pivot doubles to 20, so x becomes 100 + 20 = 120.
  parent->SetLocalScale({2, 2});
  ExpectNear(child->WorldPosition(), {120, 50}, "scaled parent");
  ExpectNear(parent->WorldPosition(), {100, 50}, "a scaled node keeps its pivot");
  // Scale goes back to 1 so that the turn is seen alone: the offset (10, 0) becomes (0, 10), which
  // gives (100, 60).
  parent->SetLocalScale({1, 1});
  parent->SetLocalRotation(90);
  ExpectNear(child->WorldPosition(), {100, 60}, "rotated parent (counter-clockwise)");
  const Vec2 local{3, -7};
  ExpectNear(child->InverseTransformPoint(child->TransformPoint(local)), local, "round trip");
}

TEST(NodeLayoutTest, MovingAParentMovesItsDescendantsAndCachesHoldOtherwise) {
  auto parent = MakeParent();
  Node* child = parent->CreateChild("Child");
  Node* grandchild = child->CreateChild("Grandchild");
  grandchild->SetAnchoredPosition({1, 2});
  ExpectNear(grandchild->WorldPosition(), {101, 52}, "before");
  const engine::Affine* cached = &grandchild->LocalToWorld();
  parent->SetAnchoredPosition({0, 0});
  // The matrix is refreshed in place, so an equal address does not mean an unchanged value; the
  // next check looks at the value.
  EXPECT_EQ(cached, &grandchild->LocalToWorld());
  ExpectNear(grandchild->WorldPosition(), {1, 2}, "after the parent moved");
  parent->SetSize({100, 100});
  child->SetAnchors({0, 0}, {1, 1});
  child->Rect().sizeDelta = {0, 0};
  ExpectNear(child->Size(), {100, 100}, "a stretched child follows the parent's size");
  parent->SetSize({60, 80});
  ExpectNear(child->Size(), {60, 80}, "and again after the parent changed");
}

TEST(NodeLayoutTest, WorldAndLocalPlacement) {
  auto parent = MakeParent();
  parent->SetLocalRotation(90);
  Node* child = parent->CreateChild("Child");
  child->SetAnchors({0, 0}, {0, 0});
  // The setter has to undo the parent's rotation and allow for the lower-left anchor point to find
  // the position that lands here.
  child->SetWorldPosition({-5, 7});
  ExpectNear(child->WorldPosition(), {-5, 7}, "world position set under a rotated parent");
  child->SetLocalPosition({4, 4});
  ExpectNear(child->LocalPosition(), {4, 4}, "local position");
  child->SetSize({30, 10});
  ExpectNear(child->Size(), {30, 10}, "size");
  child->StretchToParent();
  // The anchors span the whole 400 x 200 parent, so 410 x 190 is stored as the difference (10,
  // -10).
  child->SetSize({410, 190});
  ExpectNear(child->Rect().sizeDelta, {10, -10}, "size with stretched anchors goes into the size delta");
}

TEST(NodeLayoutTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
  engine::Scene scene("s");
  Node* a = scene.CreateRoot("A");
  a->SetAnchoredPosition({100, 0});
  a->SetLocalRotation(30);
  a->SetLocalScale({2, 2});
  Node* b = scene.CreateRoot("B");
  b->SetAnchoredPosition({-50, 20});
  Node* moved = b->CreateChild("Moved");
  moved->SetAnchoredPosition({10, 10});
  const Vec2 before = moved->WorldPosition();
  // Moved has no rotation and a scale of 1 in the world. Under a parent turned by 30 degrees and
  // scaled by 2 it needs 0 - 30 = -30 degrees and a scale of 1 / 2 = 0.5 to stay as it was.
  moved->SetParent(a, true);
  EXPECT_EQ(moved->Parent(), a);
  ExpectNear(moved->WorldPosition(), before, "world position kept");
  EXPECT_NEAR(moved->Rect().localRotation, -30.0f, 1e-4f);
  ExpectNear(moved->Rect().localScale, {0.5f, 0.5f}, "world scale kept");
  moved->SetParent(b, false);
  ExpectNear(moved->Rect().localScale, {0.5f, 0.5f}, "rect data kept as it is");
  // A null parent makes the node a root of the scene it is in, next to A and B, rather than
  // detaching it.
  moved->SetParent(nullptr);
  EXPECT_EQ(moved->Parent(), nullptr);
  EXPECT_EQ(moved->GetScene(), &scene);
  EXPECT_EQ(scene.Roots().size(), 3u);
}

}  // namespace
