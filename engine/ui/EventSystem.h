// The UI input dispatcher: turns the one pointer's events into pointer, click and drag calls.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Node;

// Delivers pointer input to the topmost raycast target under the pointer: canvases by sorting
// order, then hierarchy order (later on top). Handlers are looked up from the hit node upwards
// (the first node with an active handler of the kind takes the event). A press becomes a click when
// released over the same handler without a drag; moving farther than the drag threshold while a
// drag handler holds the press begins a drag instead. Only the first enabled event system (in
// enabling order) dispatches; disabling it releases a held press and blocks all pointer input.
class EventSystem : public Component {
 public:
  EventSystem();
  ~EventSystem() override;

  // The dispatching event system, or nullptr when none is enabled.
  static EventSystem* Current();

  // Distance in canvas units the pointer must move while pressed before a drag begins (default 10).
  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float canvasUnits) { dragThreshold_ = canvasUnits; }

  // The topmost raycast target at a canvas point, or nullptr.
  static Graphic* Raycast(Vec2 canvasPoint);
  // The first node from `from` upwards with an active and enabled component implementing Handler.
  template <typename Handler>
  static Node* FindHandlerNode(Node* from);

  // The selected node (an input field while typing), and changing it (nullptr deselects).
  Node* Selected() const { return selected_; }
  void SetSelected(Node* node);

  // Dispatches one pointer event at once (Update does this for the frame's events).
  void ProcessPointer(const PointerSample& sample);
  // Whether the pointer is held on something, and whether it is dragging.
  bool IsPressed() const { return pressed_; }
  bool IsDragging() const { return data_.dragging; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // Internal: a handler is being destroyed; any press, drag or selection through it ends.
  static void ForgetHandler(const IEventSystemHandler* handler);

 private:
  void Press(Vec2 screen);
  void MoveTo(Vec2 screen);
  void ReleaseAt(Vec2 screen);
  // Ends a held press without a click (disabled system, lost handler).
  void Abandon();
  // Fills the position fields of the event data for a screen point.
  void Locate(Vec2 screen);
  // Remembers the handlers on the press, drag and selected nodes, so their destruction is noticed.
  void Watch();

  float dragThreshold_ = 10.0f;
  bool pressed_ = false;
  PointerEventData data_;
  Node* selected_ = nullptr;
  // A handler on the press (slot 0), drag (1) or selected (2) node.
  struct Watched {
    const IEventSystemHandler* handler;
    int slot;
  };
  std::vector<Watched> watched_;
};

template <typename Handler>
Node* EventSystem::FindHandlerNode(Node* from) {
  for (Node* n = from; n != nullptr; n = n->Parent()) {
    for (const auto& c : n->Components()) {
      if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get()) != nullptr) return n;
    }
  }
  return nullptr;
}

}  // namespace engine
