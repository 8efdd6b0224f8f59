/*
 * Routes copies of templates by whether they are pooled. Clone asks the template for a pooled copy
 * or puts a plain one at the scene root, and Instantiate does the same after a lookup by name. On
 * the way out, a Poolable component decides between return and destruction, except in the delayed
 * overload, which bypasses the pool.
 */
#include "game/app/pool/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/pool/AssetManager.h"
#include "game/app/pool/Poolable.h"

namespace ZPool {
namespace {

// Destroys its node after a delay; dies with the node if something else destroys it first.
class DelayedDestroy : public engine::Component {
 public:
  explicit DelayedDestroy(float seconds) : seconds_(seconds) {}
  void Start() override { StartRoutine(run()); }

 private:
  engine::Routine run() {
    co_await engine::WaitForSeconds{seconds_};
    // This also destroys the component that owns the routine, so nothing that uses its members
    // should follow.
    GetNode()->Destroy();
  }
  float seconds_;
};

// The scene takes ownership; the returned pointer is only for access. Without an active scene the
// persistent one is used.
engine::Node* AtSceneRoot(std::unique_ptr<engine::Node> node) {
  engine::Scene* scene = engine::SceneSystem::Active();
  if (scene == nullptr) scene = &engine::SceneSystem::Persistent();
  return scene->AddRoot(std::move(node));
}

}  // namespace

engine::Node* PoolManager::Clone(const Prefab& prefab) {
  if (prefab.IsPoolable()) return prefab.GetPooledInstance();
  return AtSceneRoot(prefab.Build());
}

engine::Node* PoolManager::Instantiate(const std::string& assetName) {
  const auto prefab = AssetManager::GetAsset<Prefab>(assetName);
  if (!prefab) {
    engine::Log::Error("PoolManager: no template named \"{}\"", assetName);
    return nullptr;
  }
  return Clone(*prefab);
}

void PoolManager::Destroy(engine::Node* object) {
  if (object == nullptr) return;
  // The component decides, not the template: a copy made by Prefab::Build from a poolable template
  // also comes here, and ReturnToPool destroys it because it has no pool.
  if (auto* poolable = object->GetComponent<Poolable>()) {
    poolable->ReturnToPool();
    return;
  }
  object->Destroy();
}

void PoolManager::Destroy(engine::Node* object, float delaySeconds) {
  if (object == nullptr) return;
  if (delaySeconds <= 0.0f) {
    // A delay of 0 is not the same as the one-argument overload: a pooled copy is destroyed here,
    // not recycled.
    object->Destroy();
    return;
  }
  object->AddComponent<DelayedDestroy>(delaySeconds);
}

}  // namespace ZPool
