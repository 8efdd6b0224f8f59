// The object tree: every node has a name, children, components and rect-transform data.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Component;
class Scene;
class Node;

namespace detail {
void RunPendingDestroys();
void DestroyNow(Node* node);
}  // namespace detail

// Rect-transform data of a node, relative to its parent's rectangle (canvas units, y up).
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};         // lower-left anchor, normalised in the parent's rect
  Vec2 anchorMax{0.5f, 0.5f};         // upper-right anchor, normalised in the parent's rect
  Vec2 pivot{0.5f, 0.5f};             // point of the own rect that the position places, normalised
  Vec2 anchoredPosition{0.0f, 0.0f};  // pivot offset from the anchor reference point
  Vec2 sizeDelta{100.0f, 100.0f};     // size minus the anchors' span in the parent
  Vec2 localScale{1.0f, 1.0f};        // scale about the pivot
  float localRotation = 0.0f;         // degrees about z, counter-clockwise, about the pivot
  float localZ = 0.0f;                // depth; kept for callers that read it, not used for ordering
};

// A node of the tree. Owns its children and its components. Destroy() is deferred to the end of
// the frame; a destroyed node's components get OnDisable and OnDestroy first.
class Node {
 public:
  // A detached node; attach it with AddChild or create it with CreateChild.
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- name and tree ---
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The parent (nullptr for a scene root or a detached node).
  Node* Parent() const { return parent_; }
  // The scene this node belongs to (nullptr when detached).
  Scene* GetScene() const;
  // Creates a child at the end of the child list.
  Node* CreateChild(std::string name);
  // Attaches a node as the last child and returns it.
  Node* AddChild(std::unique_ptr<Node> child);
  // Moves this node under another parent (last child). With worldPositionStays the world
  // position, scale and rotation stay; otherwise the rect data is kept as it is.
  void SetParent(Node* parent, bool worldPositionStays = false);
  // Takes this node out of its parent; the caller owns it.
  std::unique_ptr<Node> Detach();
  // Children in order (drawing and raycasts follow this order: later is on top).
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const;
  // Position among the siblings, and moving within them.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  // A direct child by name, or a descendant by path "a/b/c" relative to this node.
  Node* Find(std::string_view path) const;
  // The first descendant with the name, depth first (this node included).
  Node* FindDeep(std::string_view name);
  // The path from the scene root, names joined with '/'.
  std::string Path() const;
  // Whether this node is the other or one of its descendants.
  bool IsDescendantOf(const Node* other) const;

  // --- active state ---
  // Activates or deactivates this node; components below get OnEnable / OnDisable as the active
  // state in hierarchy changes (and Awake on first activation).
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  // Whether this node and every ancestor is active (and it belongs to a loaded scene or is detached).
  bool ActiveInHierarchy() const;

  // --- rect transform ---
  RectTransform& Rect() {
    MarkLayoutDirty();
    return rect_;
  }
  const RectTransform& Rect() const { return rect_; }
  // Convenience setters (mark the layout dirty).
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchoredPosition(Vec2 position);
  void SetSize(Vec2 size);
  void SetPivot(Vec2 pivot);
  void SetLocalScale(Vec2 scale);
  void SetLocalRotation(float degrees);
  // Stretches to fill the parent (anchors 0..1, size delta 0, position 0).
  void StretchToParent();
  // The own rectangle in local space (pivot at the origin).
  engine::Rect LocalRect() const;
  // The size of the own rectangle.
  Vec2 Size() const;
  // Local-to-world transform (world = canvas units, centre origin, y up).
  const Affine& LocalToWorld() const;
  // World position of the pivot, and placing the pivot at a world position.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  // Point conversions between this node's local space and world space.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  // The world-space bounding box of the own rectangle.
  engine::Rect WorldRect() const;
  // Local position of the pivot within the parent's space (derived from anchors and position).
  Vec2 LocalPosition() const;
  // Moves the node so that its pivot sits at a position in the parent's space.
  void SetLocalPosition(Vec2 local);

  // --- components ---
  // Adds a component; Awake (and OnEnable) run at once when the node is active in hierarchy.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  // The first component of a type on this node, or nullptr.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // The first component of a type on this node or below (active nodes only unless includeInactive).
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeSelf_) {
      if (auto* t = GetComponent<T>()) return t;
      for (const auto& child : children_) {
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
      }
    }
    return nullptr;
  }
  // The first component of a type on this node or an ancestor.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
      if (auto* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  // Every component of a type on this node and below.
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // --- life ---
  // Destroys this node and everything below at the end of the frame.
  void Destroy();
  // Whether Destroy was called (the node is gone after this frame).
  bool IsDestroying() const { return destroying_; }
  // Keeps this root node alive across single-mode scene loads.
  void DontDestroyOnLoad();

  // Internal: attaching components and layout bookkeeping (used by the scene layer).
  void AttachComponent(std::unique_ptr<Component> component);
  void MarkLayoutDirty();

  // Called with a node just before it is freed, for nodes that asked for it with WatchDestroy
  // (tweens bound to a node use this to die with it).
  using DestroyListener = void (*)(Node*);
  // Adds a process-wide listener (idempotent).
  static void AddDestroyListener(DestroyListener listener);
  // Asks that the destroy listeners hear of this node when it is freed.
  void WatchDestroy() { watched_ = true; }

 private:
  friend class Scene;
  friend class SceneSystem;
  friend class Component;
  friend void detail::RunPendingDestroys();
  friend void detail::DestroyNow(Node* node);

  // Brings the cached layout up to date (parents first).
  void UpdateLayout() const;
  // The container that owns this node: the parent's children or the scene's roots (nullptr when detached).
  std::vector<std::unique_ptr<Node>>* OwnerList() const;
  // Takes this node out of its owner list (nullptr when detached).
  std::unique_ptr<Node> TakeFromOwner();
  // Sends the life-cycle calls that follow a change of the active state in hierarchy.
  void ApplyActiveChange(bool wasActive);
  // Sends OnDisable then OnDestroy to every component of this subtree (once).
  void TearDown();
  // World rotation and scale through the ancestors (for re-parenting with world position kept).
  float WorldRotation() const;
  Vec2 WorldScale() const;

  std::string name_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on scene roots; others ask their root
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform rect_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  bool watched_ = false;
  bool tornDown_ = false;
  mutable bool layoutDirty_ = true;
  mutable Affine localToWorld_;
  mutable Vec2 size_;           // cached with the transform
  mutable Vec2 localPosition_;  // pivot in the parent's space, cached with the transform
};

}  // namespace engine
