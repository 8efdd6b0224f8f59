// Pointer events as callback lists, for nodes that need no component of their own.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises an event per pointer call it receives. Put it on a node with a raycast-target graphic.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  UiEvent<PointerEventData&> onPointerDown;  // pressed here
  UiEvent<PointerEventData&> onPointerUp;    // the press here ended
  UiEvent<PointerEventData&> onClick;        // pressed and released here without a drag
  UiEvent<PointerEventData&> onBeginDrag;    // a drag of this node began
  UiEvent<PointerEventData&> onDrag;         // each movement of the drag
  UiEvent<PointerEventData&> onEndDrag;      // the drag ended

  void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
  void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
  void OnPointerClick(PointerEventData& e) override { onClick.Invoke(e); }
  void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
  void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
  void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }
};

}  // namespace engine
