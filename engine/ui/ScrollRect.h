// A vertical scroll view: content moved inside a clipping viewport by dragging, with inertia.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Node;

// Scrolls a content node (top-anchored, pivot at its top edge) inside a viewport that clips it
// (a RectMask on the viewport). Dragging moves the content with the pointer; released, it glides
// on with inertia and comes to rest. Elastic movement lets it run a little past the ends while
// dragged and springs back; clamped movement stops at the ends. The normalised position is 1 at
// the top and 0 at the bottom (1 when the content fits). Runs on unscaled time, so lists scroll
// while the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // What happens at the ends.
  enum class Movement { Elastic, Clamped };

  // Raised with the new normalised position whenever it changes.
  UiEvent<float> onValueChanged;

  // Builds the usual children under `node`: "Viewport" (fills the node, clips, takes drags on
  // gaps) and "Content" inside it (full width, top edge at the top). Returns the new scroll rect.
  static ScrollRect* Create(Node* node);

  Node* Content() const { return content_; }
  void SetContent(Node* content) { content_ = content; }
  // The clipping viewport (the own node when none is set).
  Node* Viewport() const;
  void SetViewport(Node* viewport) { viewport_ = viewport; }

  Movement GetMovement() const { return movement_; }
  void SetMovement(Movement movement) { movement_ = movement; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  // Part of the speed kept after one second of gliding (0..1).
  float DecelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float rate) { deceleration_ = rate; }
  // Seconds the elastic spring takes to bring the content back.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }

  // 1 at the top, 0 at the bottom.
  float VerticalNormalizedPosition() const;
  // Scrolls there at once (clamped to 0..1) and stops any glide.
  void SetVerticalNormalizedPosition(float value);
  // Canvas units per second of the glide (positive moves the content up).
  float Velocity() const { return velocity_; }
  // Stops the glide.
  void StopMovement() { velocity_ = 0.0f; }
  // How far the content can move: content height minus viewport height (0 when it fits).
  float ScrollRange() const;

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void LateUpdate() override;

 private:
  // The content's offset from the top (0 at the top, ScrollRange at the bottom).
  float Offset() const;
  void SetOffset(float offset);
  // Raises onValueChanged when the position moved since the last report.
  void Report();

  Node* content_ = nullptr;
  Node* viewport_ = nullptr;
  Movement movement_ = Movement::Elastic;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float elasticity_ = 0.1f;
  bool dragging_ = false;
  float dragStartPointer_ = 0.0f;
  float dragStartOffset_ = 0.0f;
  float velocity_ = 0.0f;
  float springVelocity_ = 0.0f;
  float previousOffset_ = 0.0f;
  float reported_ = -1.0f;
};

}  // namespace engine
