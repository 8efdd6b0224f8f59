#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/LifeCycle.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Roots are torn down in order before any of them is freed, as an unload does.
  for (const auto& root : roots_) root->TearDown();
  while (!roots_.empty()) roots_.pop_back();
}

Node* Scene::CreateRoot(std::string name) {
  return AddRoot(std::make_unique<Node>(std::move(name)));
}

Node* Scene::AddRoot(std::unique_ptr<Node> node) {
  if (!node) return nullptr;
  Node* raw = node.get();
  const bool wasActive = raw->ActiveInHierarchy();
  raw->parent_ = nullptr;
  raw->scene_ = this;
  roots_.push_back(std::move(node));
  raw->MarkLayoutDirty();
  raw->ApplyActiveChange(wasActive);
  return raw;
}

Node* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Node* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace detail {

std::vector<Node*>& PendingDestroys() {
  static std::vector<Node*> pending;
  return pending;
}

void DestroyNow(Node* node) {
  node->TearDown();
  if (std::unique_ptr<Node> owned = node->TakeFromOwner()) {
    owned.reset();
  } else {
    // A detached node belongs to whoever holds it; it is only torn down here.
    std::erase(PendingDestroys(), node);
  }
}

void RunPendingDestroys() {
  auto& pending = PendingDestroys();
  // OnDestroy may destroy more nodes; they are handled in the same pass. Freed nodes leave the list.
  while (!pending.empty()) {
    Node* node = pending.front();
    pending.erase(pending.begin());
    DestroyNow(node);
  }
}

}  // namespace detail
}  // namespace engine
