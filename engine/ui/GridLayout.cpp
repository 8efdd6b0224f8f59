/*
 * Places active children in equal cells and can fit the node's height to them. Setters mark the
 * layout dirty, while LateUpdate compares a fingerprint to notice changes in the children or the
 * node's size; either leads to Apply. Apply fits the height first, because the cell positions are
 * measured from the resulting rectangle.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

int GridLayout::ActiveChildren() const {
  int n = 0;
  for (const auto& child : GetNode()->Children()) n += child->ActiveSelf() ? 1 : 0;
  return n;
}

int GridLayout::Columns() const {
  if (columns_ > 0) return columns_;
  const float inner = GetNode()->Size().x - padding_.left - padding_.right;
  // n cells have n - 1 gaps, so one extra gap is added to the width: inner 320, cells of 100 and
  // spacing 10 give 330 / 110 = 3.
  const int fit = static_cast<int>(std::floor((inner + spacing_.x) / (cellSize_.x + spacing_.x)));
  return std::max(1, fit);
}

int GridLayout::Rows() const {
  const int n = ActiveChildren();
  const int cols = Columns();
  // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows, and no children give 0.
  return (n + cols - 1) / cols;
}

float GridLayout::ContentHeight() const {
  const int rows = Rows();
  return padding_.top + padding_.bottom + static_cast<float>(rows) * cellSize_.y +
         static_cast<float>(std::max(0, rows - 1)) * spacing_.y;
}

uint64_t GridLayout::Fingerprint() const {
  uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
  for (const auto& child : GetNode()->Children()) {
    // Mixed in child order, so reordering the children also changes the result.
    mix(reinterpret_cast<uintptr_t>(child.get()));
    mix(child->ActiveSelf() ? 1 : 2);
  }
  const Vec2 size = GetNode()->Size();
  mix(std::bit_cast<uint32_t>(size.x));
  // Left out when the layout sets the height itself.
  if (!fitHeight_) mix(std::bit_cast<uint32_t>(size.y));
  return h;
}

void GridLayout::LateUpdate() {
  const uint64_t print = Fingerprint();
  if (!dirty_ && print == lastFingerprint_) return;
  Apply();
}

void GridLayout::Apply() {
  Node* node = GetNode();
  if (fitHeight_) {
    const float height = ContentHeight();
    if (std::fabs(node->Size().y - height) > 0.001f) {
      // Grow downwards from the top edge: move the pivot position by the change below the pivot.
      const float change = height - node->Size().y;
      const Vec2 size = node->Rect().sizeDelta;
      // The part of the height that comes from the anchors. With size 300 and sizeDelta 100 it is
      // 200, so a height of 500 needs sizeDelta 300.
      const float spanY = node->Size().y - size.y;
      node->Rect().sizeDelta = {size.x, height - spanY};
      // Growing by 200 with pivot 0.5 moves the pivot down 100; with pivot 1 it stays.
      node->Rect().anchoredPosition.y -= change * (1.0f - node->Rect().pivot.y);
    }
  }
  const int cols = Columns();
  const int count = ActiveChildren();
  const int rows = (count + cols - 1) / cols;
  const Rect own = node->LocalRect();
  const bool right = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
  const bool lower = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;
  // Column-first filling may use fewer columns: 5 children with 4 columns make 2 rows, so 3
  // columns are used.
  const int usedCols =
      axis_ == Axis::Horizontal ? std::min(cols, count) : (count + rows - 1) / std::max(rows, 1);
  const float blockWidth =
      static_cast<float>(usedCols) * cellSize_.x + static_cast<float>(std::max(0, usedCols - 1)) * spacing_.x;
  const float inner = own.w - padding_.left - padding_.right;
  const float startX = padding_.left + (center_ ? (inner - blockWidth) * 0.5f : 0.0f);
  const Vec2 centre = own.Center();
  int index = 0;
  for (const auto& child : node->Children()) {
    if (!child->ActiveSelf()) continue;
    const int col = axis_ == Axis::Horizontal ? index % cols : index / std::max(rows, 1);
    const int row = axis_ == Axis::Horizontal ? index / cols : index % std::max(rows, 1);
    ++index;
    const float offsetX = startX + static_cast<float>(col) * (cellSize_.x + spacing_.x) + cellSize_.x * 0.5f;
    const float offsetY =
        padding_.top + static_cast<float>(row) * (cellSize_.y + spacing_.y) + cellSize_.y * 0.5f;
    const float x = right ? own.x + own.w - offsetX : own.x + offsetX;
    // offsetY includes the top padding; rows that build up from the bottom swap it for the bottom
    // padding.
    const float y = lower ? own.y + (offsetY - padding_.top + padding_.bottom) : own.y + own.h - offsetY;
    // Central anchors make the anchored position relative to the parent's centre, hence the
    // subtraction of centre below.
    child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    child->SetSize(cellSize_);
    // Cell centre relative to the parent's centre, then the child's own pivot.
    const Vec2 pivotShift{(child->Rect().pivot.x - 0.5f) * cellSize_.x,
                          (child->Rect().pivot.y - 0.5f) * cellSize_.y};
    child->SetAnchoredPosition(Vec2{x, y} - centre + pivotShift);
  }
  dirty_ = false;
  // Taken again because Apply can be called directly and may resize the node; the next LateUpdate
  // then finds nothing changed.
  lastFingerprint_ = Fingerprint();
}

}  // namespace engine
