// A canvas: the root of a tree of UI elements, drawn and hit in the order of its sorting order.
#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

// Marks a node as a canvas. A root canvas (no canvas above it) fills the screen: its node is sized to
// the canvas (1080 units wide, centre origin). Canvases are drawn by sorting order (higher on top),
// equal orders in hierarchy order (later on top). A canvas nested in another is part of its parent
// unless it overrides sorting, in which case it is drawn in its own turn with its own order.
class Canvas : public UiComponent {
 public:
  Canvas() : UiComponent(UiKind::Canvas) {}
  // The order among canvases; higher is drawn later (on top) and hit first.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Nested canvases: whether this one sorts by its own order instead of drawing within its parent.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  // Whether no enabled canvas is above this one.
  bool IsRootCanvas() const;
  // Whether this canvas is drawn in its own turn (a root canvas, or a nested one overriding sorting).
  bool SortsOnItsOwn() const { return overrideSorting_ || IsRootCanvas(); }
  // Sizes a root canvas's node to the screen when the screen changed since the last fit.
  void FitToScreen();

  void OnEnable() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  unsigned fittedVersion_ = 0;  // CanvasSpace version of the last fit
};

// A group setting that applies to a node and everything below it.
class CanvasGroup : public UiComponent {
 public:
  CanvasGroup() : UiComponent(UiKind::Group) {}
  // Opacity multiplied into everything below (and into nested groups' alpha).
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // Whether buttons, toggles and input fields below react; off, they still take hits but do nothing.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Whether graphics below are hit at all; off, the pointer passes through to what is behind.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  // Whether groups above this one are ignored (this group starts afresh).
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // Whether the groups on a node and its ancestors let selectables there be used.
  static bool AllowsInteraction(const Node* node);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Clips everything below its node to the node's rectangle (drawing and hits); scroll views use it
// on their viewport.
class RectMask : public UiComponent {
 public:
  RectMask() : UiComponent(UiKind::Mask) {}
};

}  // namespace engine
