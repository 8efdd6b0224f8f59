// Marks a copy of a poolable template and knows the pool it came from.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/app/pool/Prefab.h"

namespace ZPool {

// Component on every copy of a poolable template.
class Poolable : public engine::Component {
 public:
  explicit Poolable(bool dontReparent) : DontReparent(dontReparent) {}

  // Whether a returned copy keeps its parent.
  const bool DontReparent;
  // The pool this copy came from (its pool field is cleared when the pool's node dies).
  std::shared_ptr<PoolLink> Pool;

  // Puts the copy back into its pool; without a pool it is destroyed, with a warning.
  void ReturnToPool();
  void OnDestroy() override;
};

}  // namespace ZPool
