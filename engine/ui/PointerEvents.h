// Pointer event data and the handler interfaces that components implement to receive pointer input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;

// What a pointer handler is told. Positions are canvas units (centre origin, y up) unless named
// screen (pixels from the bottom-left, y up).
struct PointerEventData {
  Vec2 position;                          // where the pointer is now
  Vec2 screenPosition;                    // the same in screen pixels
  Vec2 delta;                             // movement since the previous pointer event
  Vec2 pressPosition;                     // where the pointer went down
  Vec2 pressScreenPosition;               // the same in screen pixels
  Node* pointerPress = nullptr;           // the node that took the press (nullptr when none)
  Node* pointerDrag = nullptr;            // the node that takes the drag (nullptr when none)
  Node* pointerCurrentRaycast = nullptr;  // the topmost raycast target under the pointer
  bool dragging = false;                  // a drag has begun (the threshold was crossed)
  bool eligibleForClick = false;          // released over the pressed target without a drag: a click
  int64_t pressTimeMicros = 0;            // unscaled time of the press
};

// Base of every handler interface; a handler that goes away is forgotten by the event system.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler();
};

// The pointer went down over this node (or a child without its own handler).
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
// The pointer that went down on this handler came up (wherever it is now).
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
// Pressed and released over the same handler without dragging.
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
// A press that may turn into a drag of this handler (inertia stops here, for example).
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
// The pointer moved farther than the drag threshold while pressed on this handler.
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
// Each pointer movement of a drag.
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& event) = 0;
};
// The drag ended (pointer released).
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& event) = 0;
};
// A drag ended over this handler.
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& event) = 0;
};

}  // namespace engine

namespace engine {

enum class EditKey;

// The node became the selected one (an input field takes the typed text).
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect() = 0;
};
// The node is no longer the selected one.
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect() = 0;
};
// Text typed and editing keys pressed while the node is selected.
class ITextInputHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnTextInput(const std::string& text, const std::vector<EditKey>& keys) = 0;
};

}  // namespace engine
