// A pool of inactive copies of one template, on a node of the current scene named "<template> Pool".
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/app/pool/Prefab.h"

namespace engine {
class Node;
}

namespace ZPool {

// Copies of one template, reused last in, first out.
class ObjectPool : public engine::Component {
 public:
  explicit ObjectPool(std::shared_ptr<Prefab::State> prefab);
  ~ObjectPool() override;

  // Makes a pool for a template: a new root node "<name> Pool" in the current scene.
  static ObjectPool* GetPool(const Prefab& prefab);
  // A copy: the last returned one (activated), or a new one under the pool node. Then OnSpawn on
  // its pool listeners.
  engine::Node* GetObject();
  // Takes a copy back: OnRecycle on its listeners, under the pool node unless DontReparent,
  // deactivated, listed once however often it comes back.
  void AddObject(engine::Node* copy);
  // Inactive copies waiting, oldest first.
  const std::vector<engine::Node*>& AvailableObjects() const { return _availableObjects; }
  // Forgets a copy that is being destroyed.
  void Forget(engine::Node* copy);

  void OnDestroy() override;

 private:
  std::shared_ptr<Prefab::State> _prefab;
  std::shared_ptr<PoolLink> _link;
  std::vector<engine::Node*> _availableObjects;
};

}  // namespace ZPool
