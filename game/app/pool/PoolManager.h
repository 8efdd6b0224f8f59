// Where copies of templates come from and go to: pooled templates recycle, others are made and
// destroyed.
#pragma once

#include <string>

#include "game/app/pool/Prefab.h"

namespace engine {
class Node;
}

namespace ZPool {

// Static entry points for making and discarding template copies.
class PoolManager {
 public:
  // A copy of the template: from its pool when it is poolable, else a new one at the root of the
  // current scene.
  static engine::Node* Clone(const Prefab& prefab);
  // Clone of the template registered under the name; nullptr (logged) when there is none.
  static engine::Node* Instantiate(const std::string& assetName);
  // Returns a pooled copy to its pool; destroys anything else.
  static void Destroy(engine::Node* object);
  // Destroys after a delay, without pooling (nothing happens if the object is gone by then).
  static void Destroy(engine::Node* object, float delaySeconds);
};

}  // namespace ZPool
