/*
 * Builds copies of a template and finds its pool through state shared with that pool. Pooled
 * requests go through GetPooledInstance, which makes a pool when none is alive.
 */
#include "game/app/pool/Prefab.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/pool/ObjectPool.h"
#include "game/app/pool/Poolable.h"

namespace ZPool {

Prefab::Prefab(std::string name, Builder builder, bool poolable, bool dontReparent)
    : state_(std::make_shared<State>(
          State{std::move(name), std::move(builder), poolable, dontReparent, nullptr})) {}

std::unique_ptr<engine::Node> Prefab::Build() const {
  auto node = std::make_unique<engine::Node>(state_->name);
  if (state_->builder) state_->builder(*node);
  if (state_->poolable) node->AddComponent<Poolable>(state_->dontReparent);
  return node;
}

engine::Node* Prefab::GetPooledInstance() const {
  const auto& link = state_->_poolInstanceForPrefab;
  // The link can outlive its pool, so both the link and its pointer are checked before a new pool
  // is made.
  ObjectPool* pool = link ? link->pool : nullptr;
  if (pool == nullptr) pool = ObjectPool::GetPool(*this);
  return pool->GetObject();
}

}  // namespace ZPool
