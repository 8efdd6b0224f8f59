/*
 * Keeps the node tree consistent while nodes are added, moved, switched on or off and destroyed.
 * An attached node sits in one owner list, its parent's children or a scene's roots, and the
 * parent and scene links must agree with that list. Code that changes a link or the active flag
 * samples the active state first, makes the change, then hands the sample to ApplyActiveChange,
 * which notifies components if the state flipped. Destroy only marks and queues; the end-of-frame
 * pass later runs TearDown and frees the node.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Built on first call, so a listener can be registered during static initialisation whatever order
// the source files are initialised in.
std::vector<Node::DestroyListener>& DestroyListeners() {
  static std::vector<Node::DestroyListener> listeners;
  return listeners;
}

// The next segment of a path "a/b/c" (empty segments from doubled or edge slashes are skipped).
std::string_view NextSegment(std::string_view& path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // Consumes the path from the front: "a//b" gives "a" and leaves "/b", then gives "b", then an
  // empty segment, which tells the caller that the path is used up.
  const size_t slash = path.find('/');
  std::string_view segment = path.substr(0, slash);
  path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  return segment;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // A node can be freed by other routes than the end-of-frame pass, for example when its scene
  // goes, so it must leave the queue or a dangling pointer would stay there.
  if (destroying_) std::erase(detail::PendingDestroys(), this);
  TearDown();
  if (watched_) {
    // Listeners run after OnDestroy but while the node's components and children still exist, and
    // they get the pointer for the last time.
    for (DestroyListener listener : DestroyListeners()) listener(this);
  }
  // Components go before the children (declaration order); their calls are already done.
}

void Node::AddDestroyListener(DestroyListener listener) {
  auto& listeners = DestroyListeners();
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
    listeners.push_back(listener);
}

Scene* Node::GetScene() const {
  const Node* n = this;
  while (n->parent_ != nullptr) n = n->parent_;
  return n->scene_;
}

Node* Node::CreateChild(std::string name) {
  return AddChild(std::make_unique<Node>(std::move(name)));
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  // IsDescendantOf counts the node itself, so this also refuses to make a node its own child.
  if (IsDescendantOf(child.get())) {
    Log::Error("Cannot make '{}' a child of its own descendant '{}'", child->Name(), name_);
    return nullptr;
  }
  Node* raw = child.get();
  // Must be read before the links change. A detached node can already be active, in which case
  // joining an active parent sends no calls and joining an inactive one disables it.
  const bool wasActive = raw->ActiveInHierarchy();
  raw->parent_ = this;
  raw->scene_ = nullptr;
  children_.push_back(std::move(child));
  raw->MarkLayoutDirty();
  raw->ApplyActiveChange(wasActive);
  return raw;
}

std::vector<std::unique_ptr<Node>>* Node::OwnerList() const {
  if (parent_ != nullptr) return &parent_->children_;
  if (scene_ != nullptr) return &scene_->roots_;
  return nullptr;
}

std::unique_ptr<Node> Node::TakeFromOwner() {
  auto* list = OwnerList();
  if (list == nullptr) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& n) { return n.get() == this; });
  if (it == list->end()) return nullptr;
  // Ownership moves out before the erase; erasing the slot while it still held the pointer would
  // free this node in the middle of its own method.
  std::unique_ptr<Node> self = std::move(*it);
  list->erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

float Node::WorldRotation() const {
  float degrees = 0.0f;
  for (const Node* n = this; n != nullptr; n = n->parent_) degrees += n->rect_.localRotation;
  return degrees;
}

Vec2 Node::WorldScale() const {
  Vec2 scale{1.0f, 1.0f};
  for (const Node* n = this; n != nullptr; n = n->parent_) scale = scale.Scaled(n->rect_.localScale);
  return scale;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsDescendantOf(this)) {
    Log::Error("Cannot make '{}' a child of its own descendant '{}'", name_, parent->Name());
    return;
  }
  // Read now because TakeFromOwner clears both links, after which the scene could no longer be
  // found through the root.
  Scene* scene = GetScene();
  if (parent == nullptr && scene == nullptr) {
    Log::Error("Cannot move '{}' to the top: it belongs to no scene (use Detach)", name_);
    return;
  }
  if (parent_ == nullptr && scene_ == nullptr) {
    Log::Error("Cannot re-parent the detached node '{}' (use AddChild)", name_);
    return;
  }
  const Vec2 worldPosition = WorldPosition();
  const float worldRotation = WorldRotation();
  const Vec2 worldScale = WorldScale();
  const bool wasActive = ActiveInHierarchy();
  std::unique_ptr<Node> self = TakeFromOwner();
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  MarkLayoutDirty();
  if (worldPositionStays) {
    // Rotation and scale are set before the position and written straight to the rect, which is
    // already marked dirty. A world scale of 2 under a parent scale of 4 becomes a local 0.5; a
    // zero parent scale cannot be divided out, so the world value is kept.
    const float parentRotation = parent_ != nullptr ? parent_->WorldRotation() : 0.0f;
    const Vec2 parentScale = parent_ != nullptr ? parent_->WorldScale() : Vec2{1.0f, 1.0f};
    rect_.localRotation = worldRotation - parentRotation;
    rect_.localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                        parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y};
    SetWorldPosition(worldPosition);
  }
  ApplyActiveChange(wasActive);
}

std::unique_ptr<Node> Node::Detach() {
  const bool wasActive = ActiveInHierarchy();
  std::unique_ptr<Node> self = TakeFromOwner();
  if (!self) return nullptr;
  MarkLayoutDirty();
  // Detaching can activate: a node with its own flag on below an inactive parent becomes active
  // here, since a tree without a scene counts as active.
  ApplyActiveChange(wasActive);
  return self;
}

Node* Node::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

int Node::SiblingIndex() const {
  const auto* list = OwnerList();
  if (list == nullptr) return 0;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  auto* list = OwnerList();
  if (list == nullptr) return;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto first = list->begin();
  // Rotating only the range between both places keeps the other siblings in order. With A B C D,
  // moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

void Node::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Node::SetAsLastSibling() {
  if (const auto* list = OwnerList()) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (current != nullptr) {
    const std::string_view segment = NextSegment(path);
    if (segment.empty()) break;
    const Node* next = nullptr;
    // The first child with the name is taken and there is no backtracking, so a later sibling of
    // the same name is not searched when the rest of the path fails.
    for (const auto& child : current->children_) {
      if (child->name_ == segment) {
        next = child.get();
        break;
      }
    }
    current = next;
  }
  // An empty path, or one of slashes only, never leaves this node and counts as not found.
  return current == this ? nullptr : const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children_) {
    if (Node* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string Node::Path() const {
  if (parent_ == nullptr) return name_;
  return parent_->Path() + "/" + name_;
}

bool Node::IsDescendantOf(const Node* other) const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (n == other) return true;
  }
  return false;
}

// --- active state and life cycle ---

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  ApplyActiveChange(wasActive);
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this;; n = n->parent_) {
    if (!n->activeSelf_) return false;
    // The root decides last: below a scene that is not loaded yet nothing is active, so components
    // attached while it is being built are not activated.
    if (n->parent_ == nullptr) return n->scene_ == nullptr || n->scene_->loaded_;
  }
}

void Node::ApplyActiveChange(bool wasActive) {
  const bool nowActive = ActiveInHierarchy();
  if (wasActive == nowActive) return;
  struct Walk {
    static void Activate(Node* node) {
      // Component calls may add components or children or switch the node off, so the loops use
      // indexes, read the size afresh and test the active state before each step.
      for (size_t i = 0; i < node->components_.size(); ++i) {
        if (!node->ActiveInHierarchy()) return;
        node->components_[i]->Activate();
      }
      for (size_t i = 0; i < node->children_.size(); ++i) {
        Node* child = node->children_[i].get();
        if (child->activeSelf_ && node->ActiveInHierarchy()) Activate(child);
      }
    }
    static void Deactivate(Node* node) {
      for (size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->Deactivate();
      for (size_t i = 0; i < node->children_.size(); ++i) {
        Node* child = node->children_[i].get();
        // A child whose own flag is off was inactive before the change, so its subtree has nothing
        // to be told.
        if (child->activeSelf_) Deactivate(child);
      }
    }
  };
  if (nowActive) {
    Walk::Activate(this);
  } else {
    Walk::Deactivate(this);
  }
}

void Node::TearDown() {
  if (tornDown_) return;
  struct Walk {
    static void Disable(Node* node) {
      for (size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->Deactivate();
      for (size_t i = 0; i < node->children_.size(); ++i) Disable(node->children_[i].get());
    }
    static void Destroy(Node* node) {
      // Set before any OnDestroy runs, so a nested TearDown returns at once and a component
      // attached from OnDestroy is marked destroyed by AttachComponent and skipped by this loop.
      node->tornDown_ = true;
      for (size_t i = 0; i < node->components_.size(); ++i) {
        Component* c = node->components_[i].get();
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        c->routines_.StopAll();
        if (c->awoken_) c->OnDestroy();
      }
      for (size_t i = 0; i < node->children_.size(); ++i) Destroy(node->children_[i].get());
    }
  };
  // Two full passes, so the whole subtree is disabled before the first OnDestroy runs.
  Walk::Disable(this);
  Walk::Destroy(this);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return;
  Component* raw = component.get();
  raw->node_ = this;
  components_.push_back(std::move(component));
  if (tornDown_) {
    raw->destroyed_ = true;  // too late for a life of its own
    return;
  }
  // On an inactive node the component just waits; ApplyActiveChange activates it when the node
  // becomes active.
  if (ActiveInHierarchy()) raw->Activate();
}

void Node::Destroy() {
  if (destroying_) return;
  struct Walk {
    static void Mark(Node* node) {
      node->destroying_ = true;
      for (const auto& child : node->children_) Mark(child.get());
    }
  };
  // A node already below a destroying one goes with it; otherwise it is queued.
  const bool coveredByAncestor = parent_ != nullptr && parent_->destroying_;
  // Marking the whole subtree lets the test above look at the direct parent alone. Destroying a
  // child and then its parent queues both, child first; in the other order the child's call
  // returns early.
  Walk::Mark(this);
  if (!coveredByAncestor) detail::PendingDestroys().push_back(this);
}

void Node::DontDestroyOnLoad() {
  Node* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  if (root != this)
    Log::Warning("DontDestroyOnLoad on '{}', which is not a root: its root '{}' is kept", name_, root->name_);
  Scene& persistent = SceneSystem::Persistent();
  if (root->scene_ == &persistent) return;
  const bool wasActive = root->ActiveInHierarchy();
  std::unique_ptr<Node> owned = root->TakeFromOwner();
  if (!owned) {
    Log::Error("DontDestroyOnLoad on the detached node '{}': add it to a scene first", root->name_);
    return;
  }
  persistent.roots_.push_back(std::move(owned));
  // TakeFromOwner cleared the scene link, so it is set again before the active state is compared;
  // between two loaded scenes the state stays the same and no component is called.
  root->scene_ = &persistent;
  root->ApplyActiveChange(wasActive);
}

}  // namespace engine
