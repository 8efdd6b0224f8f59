// A free list of detached nodes of one kind, so that cells, blocks and effects are reused instead
// of rebuilt every turn.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

// Keeps returned nodes under an inactive holder node; Get hands one out (or makes a new one) under
// the requested parent.
class NodePool {
 public:
  // A pool whose new nodes are made by factory; returned nodes wait under holder (inactive).
  NodePool(engine::Node* holder, std::function<engine::Node*(engine::Node* parent)> factory)
      : _holder(holder), _factory(std::move(factory)) {}

  // A node under parent, active, either reused or new.
  engine::Node* Get(engine::Node* parent) {
    engine::Node* node = nullptr;
    if (!_free.empty()) {
      node = _free.back();
      _free.pop_back();
      node->SetParent(parent, false);
    } else {
      node = _factory(parent);
    }
    node->SetActive(true);
    return node;
  }
  // Takes a node back; it waits inactive under the holder.
  void Release(engine::Node* node) {
    if (node == nullptr) return;
    node->SetActive(false);
    node->SetParent(_holder, false);
    _free.push_back(node);
  }
  // Nodes waiting to be reused.
  size_t FreeCount() const { return _free.size(); }

 private:
  // Parent of the waiting nodes (inactive, so nothing under it runs or draws).
  engine::Node* _holder;
  // Makes a new node under a parent.
  std::function<engine::Node*(engine::Node*)> _factory;
  // The waiting nodes.
  std::vector<engine::Node*> _free;
};
