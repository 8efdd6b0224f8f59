// Internal bookkeeping shared by nodes, components and the scene system: the components waiting for
// Start and the nodes waiting for their end-of-frame destruction.
#pragma once

#include <vector>

namespace engine {

class Component;
class Node;

namespace detail {

// Components that were enabled but have not had Start yet, in the order they were enabled. A freed
// component clears its slot (nullptr) instead of erasing it, so a running pass is not disturbed.
std::vector<Component*>& PendingStarts();
// Root-most nodes on which Destroy was called this frame, in call order. A freed node erases itself.
std::vector<Node*>& PendingDestroys();
// Runs Start on every component pending when the call begins (those enabled during the pass wait
// for the next frame).
void RunPendingStarts();
// Tears down and frees every node destroyed this frame (and those destroyed while doing so).
void RunPendingDestroys();
// Frees a node now: OnDisable and OnDestroy below it, then out of its owner and freed.
void DestroyNow(Node* node);

}  // namespace detail
}  // namespace engine
