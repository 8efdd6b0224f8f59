// Making and destroying list items from a template (theme list, avatar and player lists).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/app/pool/Prefab.h"

namespace ZPool {

// Static helpers for template copies that are not pooled.
class GameObjectFactory {
 public:
  // A new active copy under the parent; returns its component of type T (nullptr when it has none).
  template <typename T>
  static T* Create(const Prefab& prefab, engine::Node& parent) {
    engine::Node* node = parent.AddChild(prefab.Build());
    node->SetActive(true);
    return node->GetComponent<T>();
  }
  // Destroys the component's object.
  static void Destroy(engine::Component* component) {
    if (component != nullptr && component->GetNode() != nullptr) component->GetNode()->Destroy();
  }
};

}  // namespace ZPool
