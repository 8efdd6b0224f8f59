/*
 * Moves a component through its life cycle by flags, so that OnEnable and OnDisable alternate and
 * Start runs once. Activate wakes the component, queues it in a shared list of pending Starts and
 * calls OnEnable; RunPendingStarts later delivers Start to those still enabled. Deactivate undoes
 * the enabling and stops the routines.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Node.h"

namespace engine {

Component::~Component() {
  // Blanks the entry instead of erasing it, so the indices of a running RunPendingStarts loop stay
  // valid.
  if (startQueued_) {
    auto& pending = detail::PendingStarts();
    std::replace(pending.begin(), pending.end(), this, static_cast<Component*>(nullptr));
  }
}

void Component::SetEnabled(bool enabled) {
  // A destroyed component only records the flag.
  if (enabled_ == enabled || destroyed_) {
    enabled_ = enabled;
    return;
  }
  enabled_ = enabled;
  if (node_ == nullptr || !node_->ActiveInHierarchy()) return;
  if (enabled) {
    Activate();
  } else {
    Deactivate();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && node_ != nullptr && node_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActiveAndEnabled()) {
    Log::Error("Cannot start a routine on a component of '{}': it is not active and enabled",
               node_ != nullptr ? node_->Name() : std::string("(no node)"));
    return {};
  }
  return routines_.Start(std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  routines_.Stop(handle);
}

void Component::StopAllRoutines() {
  routines_.StopAll();
}

void Component::Activate() {
  if (destroyed_ || node_ == nullptr) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have disabled the component or deactivated its node.
  if (!enabled_ || onEnableCalled_ || destroyed_ || !node_->ActiveInHierarchy()) return;
  // Set before OnEnable runs, so that disabling the component inside OnEnable still leads to
  // OnDisable.
  onEnableCalled_ = true;
  if (!started_ && !startQueued_) {
    startQueued_ = true;
    detail::PendingStarts().push_back(this);
  }
  OnEnable();
}

void Component::Deactivate() {
  if (!onEnableCalled_) return;
  onEnableCalled_ = false;
  OnDisable();
  routines_.StopAll();
}

namespace detail {

std::vector<Component*>& PendingStarts() {
  static std::vector<Component*> pending;
  return pending;
}

void RunPendingStarts() {
  auto& pending = PendingStarts();
  // Starts queued from inside a Start lie beyond this count and wait for the next call; indexing
  // stays valid when such a push reallocates the list.
  const size_t count = pending.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = pending[i];
    if (component == nullptr) continue;
    pending[i] = nullptr;
    component->startQueued_ = false;
    // A component disabled before its Start gets it when it is enabled again.
    if (!component->onEnableCalled_ || component->started_ || component->destroyed_) continue;
    component->started_ = true;
    component->Start();
  }
  pending.erase(pending.begin(),
                pending.begin() + static_cast<std::ptrdiff_t>(std::min(count, pending.size())));
}

}  // namespace detail
}  // namespace engine
