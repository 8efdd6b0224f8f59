// A grid layout: places the active children of its node in cells of one size.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

// Lays out active children row by row (or column by column) from a start corner, each child sized to
// the cell. The column count is fixed, or as many as fit the width. Runs in LateUpdate when the
// children or the settings changed, or at once through Apply. It can also size its node's height to
// the content (a scroll view's content grows with its items).
class GridLayout : public Component {
 public:
  // The corner the first cell sits in.
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  // Whether cells fill rows first or columns first.
  enum class Axis { Horizontal, Vertical };

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) {
    cellSize_ = size;
    Dirty();
  }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    Dirty();
  }
  // Space kept free inside the node's edges (canvas units).
  Insets Padding() const { return padding_; }
  void SetPadding(Insets padding) {
    padding_ = padding;
    Dirty();
  }
  Corner StartCorner() const { return corner_; }
  void SetStartCorner(Corner corner) {
    corner_ = corner;
    Dirty();
  }
  Axis StartAxis() const { return axis_; }
  void SetStartAxis(Axis axis) {
    axis_ = axis;
    Dirty();
  }
  // Fixed number of columns (0: as many as fit the width, at least one).
  int ConstraintColumnCount() const { return columns_; }
  void SetConstraintColumnCount(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    Dirty();
  }
  // Centres the block of cells horizontally inside the padding instead of starting at the corner.
  bool CenterHorizontally() const { return center_; }
  void SetCenterHorizontally(bool value) {
    center_ = value;
    Dirty();
  }
  // Makes the node's height follow the content (keeps its top edge where it is).
  bool FitHeightToContent() const { return fitHeight_; }
  void SetFitHeightToContent(bool value) {
    fitHeight_ = value;
    Dirty();
  }

  // Columns and rows the active children take now.
  int Columns() const;
  int Rows() const;
  // The height the cells need, padding included.
  float ContentHeight() const;
  // Lays the children out now.
  void Apply();

  void LateUpdate() override;
  void OnEnable() override { Dirty(); }

 private:
  void Dirty() { dirty_ = true; }
  int ActiveChildren() const;
  // A cheap fingerprint of what the layout depends on (children, their active state, own size).
  uint64_t Fingerprint() const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  Insets padding_;
  Corner corner_ = Corner::UpperLeft;
  Axis axis_ = Axis::Horizontal;
  int columns_ = 0;
  bool center_ = false;
  bool fitHeight_ = false;
  bool dirty_ = true;
  uint64_t lastFingerprint_ = 0;
};

}  // namespace engine
