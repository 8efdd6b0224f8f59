/*
 * Sends a copy back to its pool through the shared link, or destroys it when the link is missing
 * or cleared.
 */
#include "game/app/pool/Poolable.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/app/pool/ObjectPool.h"

namespace ZPool {

void Poolable::ReturnToPool() {
  if (Pool && Pool->pool != nullptr) {
    Pool->pool->AddObject(GetNode());
    return;
  }
  engine::Log::Warning("XXXXWarrning: Object added poolable component, but cannot pool {}",
                       GetNode()->Name());
  GetNode()->Destroy();
}

void Poolable::OnDestroy() {
  // Without this the pool could later hand out a pointer to a destroyed node.
  if (Pool && Pool->pool != nullptr) Pool->pool->Forget(GetNode());
}

}  // namespace ZPool
