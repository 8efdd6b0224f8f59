/*
 * Checks how a node tree is searched, reordered and taken apart. Parents own their children, and a
 * raw pointer to a child stays good while the child is reordered or detached, as long as its owner
 * lives.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;

// Names of the children in order, joined by spaces.
std::string ChildNames(const Node& node) {
  std::string names;
  for (const auto& child : node.Children()) names += (names.empty() ? "" : " ") + child->Name();
  return names;
}

TEST(NodeTreeTest, FindByNamePathAndDepth) {
  engine::Scene scene("Menu");
  Node* canvas = scene.CreateRoot("Canvas");
  Node* panel = canvas->CreateChild("Panel");
  Node* ok = panel->CreateChild("Ok");
  canvas->CreateChild("Ok");  // a shallower namesake: Find by path must not confuse them
  EXPECT_EQ(canvas->Find("Panel"), panel);
  EXPECT_EQ(canvas->Find("Panel/Ok"), ok);
  // Empty path segments are skipped, so this equals "Panel/Ok"; a wholly empty path finds nothing.
  EXPECT_EQ(canvas->Find("/Panel//Ok/"), ok);
  EXPECT_EQ(canvas->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(canvas->Find(""), nullptr);
  EXPECT_EQ(scene.Find("Canvas/Panel/Ok"), ok);
  EXPECT_EQ(scene.Find("Canvas"), canvas);
  EXPECT_EQ(scene.Find("Nothing/Panel"), nullptr);
  // Searched from panel, which has a single Ok below it, while canvas has two. FindDeep also
  // considers the node it starts from, as the next check shows.
  EXPECT_EQ(panel->FindDeep("Ok"), ok);
  EXPECT_EQ(canvas->FindDeep("Canvas"), canvas);
  EXPECT_EQ(ok->Path(), "Canvas/Panel/Ok");
  EXPECT_TRUE(ok->IsDescendantOf(canvas));
  EXPECT_FALSE(canvas->IsDescendantOf(ok));
  EXPECT_EQ(ok->GetScene(), &scene);
}

TEST(NodeTreeTest, SiblingOrder) {
  Node root("Root");
  for (const char* name : {"a", "b", "c", "d"}) root.CreateChild(name);
  Node* c = root.Find("c");
  EXPECT_EQ(c->SiblingIndex(), 2);
  c->SetAsFirstSibling();
  EXPECT_EQ(ChildNames(root), "c a b d");
  c->SetAsLastSibling();
  EXPECT_EQ(ChildNames(root), "a b d c");
  // The index is the final place: c leaves "a b d c" and goes in at 1 of "a b d". An index past
  // the end, such as 99, means last.
  c->SetSiblingIndex(1);
  EXPECT_EQ(ChildNames(root), "a c b d");
  c->SetSiblingIndex(99);
  EXPECT_EQ(ChildNames(root), "a b d c");
}

TEST(NodeTreeTest, DetachAndCyclesAreRefused) {
  Node root("Root");
  Node* a = root.CreateChild("a");
  Node* b = a->CreateChild("b");
  EXPECT_EQ(b->AddChild(root.Detach()), nullptr) << "a detached root has no owner to give";
  a->SetParent(b);  // a cycle: refused
  EXPECT_EQ(a->Parent(), &root);
  // The caller now owns a with b below it, so both pointers last only as long as taken does.
  std::unique_ptr<Node> taken = a->Detach();
  ASSERT_EQ(taken.get(), a);
  EXPECT_EQ(root.ChildCount(), 0u);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Path(), "a/b");
}

}  // namespace
