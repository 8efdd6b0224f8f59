// Rect-transform layout of a node. A child is laid out in its parent's own rectangle (local space,
// pivot at the origin). A root has an empty parent rectangle at the world origin, so its size is
// its sizeDelta and its pivot sits at its anchoredPosition in world space (canvas units, centre
// origin, y up); a canvas root simply takes the canvas size as its sizeDelta.
#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Node::MarkLayoutDirty() {
  // A dirty node's descendants are dirty already (a node is only cleaned after its parent).
  if (layoutDirty_) return;
  layoutDirty_ = true;
  for (const auto& child : children_) child->MarkLayoutDirty();
}

void Node::UpdateLayout() const {
  if (!layoutDirty_) return;
  engine::Rect parentRect;
  Affine parentToWorld;
  if (parent_ != nullptr) {
    parent_->UpdateLayout();
    parentRect = parent_->LocalRect();
    parentToWorld = parent_->localToWorld_;
  }
  const Vec2 parentSize{parentRect.w, parentRect.h};
  const Vec2 span = rect_.anchorMax - rect_.anchorMin;
  size_ = span.Scaled(parentSize) + rect_.sizeDelta;
  const Vec2 reference = parentRect.Min() + (rect_.anchorMin + span.Scaled(rect_.pivot)).Scaled(parentSize);
  localPosition_ = reference + rect_.anchoredPosition;
  localToWorld_ = parentToWorld * Affine::TRS(localPosition_, rect_.localRotation, rect_.localScale);
  layoutDirty_ = false;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  rect_.anchorMin = min;
  rect_.anchorMax = max;
  MarkLayoutDirty();
}

void Node::SetAnchoredPosition(Vec2 position) {
  rect_.anchoredPosition = position;
  MarkLayoutDirty();
}

void Node::SetSize(Vec2 size) {
  // The size delta that gives this size with the current anchors.
  UpdateLayout();
  rect_.sizeDelta = rect_.sizeDelta + (size - size_);
  MarkLayoutDirty();
}

void Node::SetPivot(Vec2 pivot) {
  rect_.pivot = pivot;
  MarkLayoutDirty();
}

void Node::SetLocalScale(Vec2 scale) {
  rect_.localScale = scale;
  MarkLayoutDirty();
}

void Node::SetLocalRotation(float degrees) {
  rect_.localRotation = degrees;
  MarkLayoutDirty();
}

void Node::StretchToParent() {
  rect_.anchorMin = {0.0f, 0.0f};
  rect_.anchorMax = {1.0f, 1.0f};
  rect_.sizeDelta = {0.0f, 0.0f};
  rect_.anchoredPosition = {0.0f, 0.0f};
  MarkLayoutDirty();
}

engine::Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-rect_.pivot.x * size.x, -rect_.pivot.y * size.y, size.x, size.y};
}

Vec2 Node::Size() const {
  UpdateLayout();
  return size_;
}

const Affine& Node::LocalToWorld() const {
  UpdateLayout();
  return localToWorld_;
}

Vec2 Node::WorldPosition() const {
  const Affine& m = LocalToWorld();
  return {m.tx, m.ty};
}

void Node::SetWorldPosition(Vec2 world) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

Vec2 Node::TransformPoint(Vec2 local) const {
  return LocalToWorld().Apply(local);
}

Vec2 Node::InverseTransformPoint(Vec2 world) const {
  return LocalToWorld().Inverse().Apply(world);
}

engine::Rect Node::WorldRect() const {
  const engine::Rect local = LocalRect();
  const Affine& m = LocalToWorld();
  const Vec2 corners[4] = {m.Apply(local.Min()), m.Apply({local.x + local.w, local.y}),
                           m.Apply({local.x, local.y + local.h}), m.Apply(local.Max())};
  Vec2 lo = corners[0];
  Vec2 hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 Node::LocalPosition() const {
  UpdateLayout();
  return localPosition_;
}

void Node::SetLocalPosition(Vec2 local) {
  // The anchored position is the pivot's offset from the anchor reference point.
  UpdateLayout();
  rect_.anchoredPosition = rect_.anchoredPosition + (local - localPosition_);
  MarkLayoutDirty();
}

}  // namespace engine
