// Components of pooled objects that want to hear when their object leaves or re-enters its pool.
#pragma once

namespace ZPool {

// Implemented by components (alongside engine::Component) on pooled objects.
class IPoolListener {
 public:
  virtual ~IPoolListener() = default;
  // The object was taken from its pool (new or reused).
  virtual void OnSpawn() = 0;
  // The object is going back to its pool.
  virtual void OnRecycle() = 0;
};

}  // namespace ZPool
