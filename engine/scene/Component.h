// Behaviour attached to a node, called by the frame loop through its life cycle.
#pragma once

#include "engine/core/Routine.h"

namespace engine {

class Node;
class Component;

namespace detail {
void RunPendingStarts();
void DestroyNow(Node* node);
}  // namespace detail

// The base of every component. Order: Awake (once, when first active), OnEnable, Start (once,
// before the first Update), then Update / FixedUpdate / LateUpdate each frame while enabled and
// active in hierarchy; OnDisable when disabled or deactivated; OnDestroy once at the end.
// Routines started on a component stop when it is disabled or destroyed.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The node this component is attached to.
  Node* GetNode() const { return node_; }
  // Whether the component itself is enabled.
  bool Enabled() const { return enabled_; }
  // Enables or disables the component (OnEnable / OnDisable when its node is active in hierarchy).
  void SetEnabled(bool enabled);
  // Enabled and its node active in hierarchy.
  bool IsActiveAndEnabled() const;

  // Starts a routine owned by this component. Starting on an inactive component logs an error and
  // returns no handle, as the usual engines do.
  RoutineHandle StartRoutine(Routine routine);
  // Stops one of this component's routines.
  void StopRoutine(RoutineHandle handle);
  // Stops every routine of this component.
  void StopAllRoutines();
  // The runner of this component's routines.
  RoutineRunner& Routines() { return routines_; }

  // Life-cycle calls; override what the component needs.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Application events, delivered to every active and enabled component.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class SceneSystem;
  friend void detail::RunPendingStarts();

  // Awake (first time) and OnEnable when the component becomes active and enabled.
  void Activate();
  // OnDisable (and stopping its routines) when it stops being active and enabled.
  void Deactivate();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool startQueued_ = false;  // waiting in the list of pending Starts
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
  RoutineRunner routines_;
};

}  // namespace engine
