// Object templates: a named builder of a node tree, copied by the pools and the factory.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace ZPool {

class ObjectPool;

// What a pool and its template share: the pool's liveness (cleared when the pool's node dies).
struct PoolLink {
  ObjectPool* pool = nullptr;
};

// A template. Copies are built fresh by the builder; a poolable template recycles its copies
// through a pool made on first use in the current scene.
class Prefab {
 public:
  // Fills a new node (already named after the template) with its children and components.
  using Builder = std::function<void(engine::Node& root)>;

  // A template. With poolable, copies carry a Poolable; with dontReparent a returned copy keeps
  // its parent instead of moving under the pool.
  Prefab(std::string name, Builder builder, bool poolable = false, bool dontReparent = false);

  const std::string& Name() const { return state_->name; }
  bool IsPoolable() const { return state_->poolable; }
  bool DontReparent() const { return state_->dontReparent; }
  // A plain copy, detached (the caller attaches it). Poolable templates' copies carry a Poolable
  // that knows no pool yet.
  std::unique_ptr<engine::Node> Build() const;
  // A copy from the template's pool, making the pool when it is missing (first use, or its scene
  // was unloaded). Only for poolable templates (others get a plain copy in the current scene).
  engine::Node* GetPooledInstance() const;

  // Internal: the state shared with the pool.
  struct State {
    std::string name;
    Builder builder;
    bool poolable;
    bool dontReparent;
    std::shared_ptr<PoolLink> _poolInstanceForPrefab;  // the current pool, if alive
  };
  const std::shared_ptr<State>& SharedState() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace ZPool
