/*
 * Turns pointer samples into handler calls on nodes found by raycast. Update feeds the frame's
 * samples to ProcessPointer, which runs a press through Press, MoveTo and ReleaseAt, all sharing
 * data_; Abandon ends a press early. Handlers may disable the system or destroy nodes while being
 * called, so state is changed before many calls and read again after them. Watch lists the
 * handlers on the nodes held in data_ and selected_, and a dying handler reports to ForgetHandler,
 * which drops those pointers. Watch must therefore run again whenever a held node changes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// Every event system alive, and the enabled ones in enabling order.
std::vector<EventSystem*>& All() {
  static std::vector<EventSystem*> all;
  return all;
}
std::vector<EventSystem*>& EnabledSystems() {
  static std::vector<EventSystem*> enabled;
  return enabled;
}

// Calls fn on every active and enabled component of the node that implements Handler. A handler
// that throws is logged and the others still run.
template <typename Handler, typename Fn>
void Deliver(Node* node, Fn fn) {
  if (node == nullptr) return;
  // Uses an index and a fresh size each round, so no iterator is held across fn, which may change
  // the component list.
  for (size_t i = 0; i < node->Components().size(); ++i) {
    Component* c = node->Components()[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) {
      try {
        fn(*h);
      } catch (const std::exception& e) {
        Log::Error("Pointer handler on {} failed: {}", node->Name(), e.what());
      }
    }
  }
}

// Finds the topmost raycast target under a point.
struct RaycastVisitor {
  Vec2 point;
  Graphic* hit = nullptr;
  void Enter(Node&, const UiWalkState& state, Graphic* const* graphics, size_t count, bool) {
    // A blocked or clipped-away node keeps the hit found so far, so the pointer reaches what was
    // drawn below it.
    if (!state.blocksRaycasts || (state.clipped && !state.clip.Contains(point))) return;
    for (size_t i = 0; i < count; ++i) {
      if (graphics[i]->RaycastTarget() && graphics[i]->HitTest(point)) hit = graphics[i];
    }
  }
  void Leave(Node&, const UiWalkState&, bool) {}
};

}  // namespace

// Reports each dying handler, so event systems drop raw node pointers they hold through it.
IEventSystemHandler::~IEventSystemHandler() {
  EventSystem::ForgetHandler(this);
}

EventSystem::EventSystem() {
  All().push_back(this);
}

EventSystem::~EventSystem() {
  auto& all = All();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  auto& enabled = EnabledSystems();
  enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

// When the front system is disabled, the next one in enabling order takes over.
EventSystem* EventSystem::Current() {
  return EnabledSystems().empty() ? nullptr : EnabledSystems().front();
}

void EventSystem::OnEnable() {
  auto& enabled = EnabledSystems();
  if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) enabled.push_back(this);
}

void EventSystem::OnDisable() {
  // Ends the press while this system is still listed, so handlers called from here can still find
  // it through Current() if it was first.
  Abandon();
  auto& enabled = EnabledSystems();
  enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

Graphic* EventSystem::Raycast(Vec2 canvasPoint) {
  static thread_local std::vector<Canvas*> canvases;
  UiTree::CollectCanvases(canvases);
  RaycastVisitor visitor{canvasPoint};
  // Topmost canvas first; within a canvas the last hit in drawing order is on top.
  for (auto it = canvases.rbegin(); it != canvases.rend() && visitor.hit == nullptr; ++it)
    UiTree::Walk(**it, visitor);
  return visitor.hit;
}

void EventSystem::Update() {
  if (Current() != this) return;
  for (const PointerSample& sample : Input::PointerEvents()) {
    ProcessPointer(sample);
    if (Current() != this) return;  // a handler disabled input
  }
  // Checked after the pointer samples, so text typed in the same frame goes to the node a press
  // has just selected.
  if (selected_ != nullptr && (!Input::Text().empty() || !Input::EditKeys().empty())) {
    Deliver<ITextInputHandler>(selected_,
                               [](ITextInputHandler& h) { h.OnTextInput(Input::Text(), Input::EditKeys()); });
  }
}

void EventSystem::ProcessPointer(const PointerSample& sample) {
  switch (sample.phase) {
    case PointerSample::Phase::Down:
      // The old press ends at the new point and can still click if that point resolves to the same
      // node.
      if (pressed_) ReleaseAt(sample.screen);  // the up was lost
      Press(sample.screen);
      break;
    case PointerSample::Phase::Move:
      if (pressed_) MoveTo(sample.screen);
      break;
    case PointerSample::Phase::Up:
      if (pressed_) ReleaseAt(sample.screen);
      break;
  }
}

void EventSystem::Locate(Vec2 screen) {
  const Vec2 position = CanvasSpace::ScreenToCanvas(screen);
  data_.delta = position - data_.position;
  data_.position = position;
  data_.screenPosition = screen;
}

void EventSystem::Press(Vec2 screen) {
  data_ = PointerEventData{};
  Locate(screen);
  // Locate measured from the freshly reset position, which is no real movement, so the delta is
  // cleared.
  data_.delta = {};
  data_.pressPosition = data_.position;
  data_.pressScreenPosition = screen;
  data_.pressTimeMicros = Time::UnscaledNowMicros();
  Graphic* hit = Raycast(data_.position);
  Node* hitNode = hit != nullptr ? hit->GetNode() : nullptr;
  data_.pointerCurrentRaycast = hitNode;
  pressed_ = true;

  // A press on nothing, or on nodes without a select handler, gives nullptr here and so deselects.
  SetSelected(FindHandlerNode<ISelectHandler>(hitNode));

  Node* press = FindHandlerNode<IPointerDownHandler>(hitNode);
  // A node that handles only clicks still becomes the press target, which ReleaseAt needs for its
  // click check.
  if (press == nullptr) press = FindHandlerNode<IPointerClickHandler>(hitNode);
  data_.pointerPress = press;
  data_.pointerDrag = FindHandlerNode<IDragHandler>(hitNode);
  data_.eligibleForClick = true;
  // Must come before the first call below: a handler may destroy one of these nodes, and only
  // watched handlers clear the pointers. The drag node is read from data_ again for the second
  // call for the same reason.
  Watch();
  Deliver<IPointerDownHandler>(press, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  Deliver<IInitializePotentialDragHandler>(
      data_.pointerDrag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::MoveTo(Vec2 screen) {
  Locate(screen);
  if (data_.pointerDrag == nullptr) return;
  // Measured from the press point, not the last sample, so slow movement adds up. With threshold
  // 10, moving by (6, 8) has length 10 and begins a drag.
  if (!data_.dragging && (data_.position - data_.pressPosition).Length() >= dragThreshold_) {
    data_.dragging = true;
    data_.eligibleForClick = false;
    Deliver<IBeginDragHandler>(data_.pointerDrag, [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    // The pressed element below a dragged container (a button in a scroll view) lets go.
    if (data_.pointerPress != nullptr && data_.pointerPress != data_.pointerDrag) {
      Node* press = data_.pointerPress;
      Deliver<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      // Cleared so that ReleaseAt does not send this node a second pointer-up.
      data_.pointerPress = nullptr;
    }
  }
  // Tested again because OnBeginDrag may have disabled the system or destroyed the node, either of
  // which ends the drag.
  if (data_.dragging) Deliver<IDragHandler>(data_.pointerDrag, [this](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::ReleaseAt(Vec2 screen) {
  Locate(screen);
  Graphic* hit = Raycast(data_.position);
  Node* hitNode = hit != nullptr ? hit->GetNode() : nullptr;
  data_.pointerCurrentRaycast = hitNode;
  // Cleared before any handler runs, so a handler that disables the system makes Abandon return at
  // once instead of ending the press twice.
  pressed_ = false;
  Node* press = data_.pointerPress;
  Deliver<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // If the pointer-up call destroyed the press node, ForgetHandler has reset data_ and the
  // comparison with the local copy fails. The release must also resolve to the same node: pressing
  // one button and releasing over another clicks neither.
  if (press != nullptr && data_.pointerPress == press && data_.eligibleForClick &&
      FindHandlerNode<IPointerClickHandler>(hitNode) == press) {
    Deliver<IPointerClickHandler>(press, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging && data_.pointerDrag != nullptr) {
    // The drop target is told before the dragged node hears that its drag ended.
    Deliver<IDropHandler>(FindHandlerNode<IDropHandler>(hitNode),
                          [this](IDropHandler& h) { h.OnDrop(data_); });
    Deliver<IEndDragHandler>(data_.pointerDrag, [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
  }
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.dragging = false;
  // With the press and drag slots empty, this leaves only the selected node's handlers watched.
  Watch();
}

void EventSystem::Abandon() {
  if (!pressed_) return;
  pressed_ = false;
  Node* press = data_.pointerPress;
  // A press that never passed the threshold has no drag to end, so it gets no OnEndDrag.
  Node* drag = data_.dragging ? data_.pointerDrag : nullptr;
  // The slots are emptied before the calls and the nodes kept in locals, so handlers already see a
  // finished press that cannot click.
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.eligibleForClick = false;
  Deliver<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  Deliver<IEndDragHandler>(drag, [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
  data_.dragging = false;
  Watch();
}

void EventSystem::SetSelected(Node* node) {
  if (node == selected_) return;
  Node* previous = selected_;
  // Set before the callbacks, so a handler that reads Selected() or selects another node works
  // from the new value.
  selected_ = node;
  Watch();
  Deliver<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
  Deliver<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Watch() {
  watched_.clear();
  // The index in this array is the slot number ForgetHandler tests. A node that is both pressed
  // and selected is listed under 0 and 2, so its loss ends both.
  Node* const slots[] = {data_.pointerPress, data_.pointerDrag, selected_};
  for (int slot = 0; slot < 3; ++slot) {
    if (slots[slot] == nullptr) continue;
    for (const auto& c : slots[slot]->Components()) {
      if (const auto* h = dynamic_cast<const IEventSystemHandler*>(c.get())) watched_.push_back({h, slot});
    }
  }
}

void EventSystem::ForgetHandler(const IEventSystemHandler* handler) {
  // Covers disabled systems too, since disabling ends the press but keeps the selection.
  for (EventSystem* system : All()) {
    bool lostPress = false;
    bool lostSelection = false;
    for (const Watched& w : system->watched_) {
      // Compares addresses only; the handler is already being destroyed and must not be called.
      if (w.handler != handler) continue;
      (w.slot == 2 ? lostSelection : lostPress) = true;
    }
    if (!lostPress && !lostSelection) continue;
    // The node behind the handler is going away: drop the references to it without calling it.
    if (lostPress) {
      // Losing either the press or the drag node ends the whole press, so slots 0 and 1 are
      // dropped together below.
      system->pressed_ = false;
      system->data_ = PointerEventData{};
    }
    if (lostSelection) system->selected_ = nullptr;
    // The dying node's component list may be mid-destruction: drop entries, never re-read it.
    auto& w = system->watched_;
    w.erase(std::remove_if(w.begin(), w.end(),
                           [&](const Watched& e) { return e.slot == 2 ? lostSelection : lostPress; }),
            w.end());
  }
}

}  // namespace engine
