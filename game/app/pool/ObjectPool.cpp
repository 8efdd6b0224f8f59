/*
 * Recycles copies of one template. GetObject hands out a waiting copy or builds one, AddObject
 * takes it back, and both notify the listeners on the copy. Pool, template and copies share one
 * PoolLink, whose pointer is cleared when the pool dies, so a late return or a new request can
 * tell that the pool is gone.
 */
#include "game/app/pool/ObjectPool.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/pool/IPoolListener.h"
#include "game/app/pool/Poolable.h"

namespace ZPool {
namespace {

// IPoolListener is unrelated to engine::Component, so the match needs a dynamic_cast across to the
// other base. A listener should not add or remove components on this node from its callback, as
// the loop is still walking them.
template <typename Call>
void ForEachListener(engine::Node* node, Call call) {
  for (const auto& component : node->Components()) {
    if (auto* listener = dynamic_cast<IPoolListener*>(component.get())) call(*listener);
  }
}

}  // namespace

ObjectPool::ObjectPool(std::shared_ptr<Prefab::State> prefab)
    : _prefab(std::move(prefab)), _link(std::make_shared<PoolLink>(PoolLink{this})) {
  // Replaces the link of an earlier pool; copies from that pool keep their own old link.
  _prefab->_poolInstanceForPrefab = _link;
}

ObjectPool::~ObjectPool() {
  _link->pool = nullptr;
}

ObjectPool* ObjectPool::GetPool(const Prefab& prefab) {
  engine::Scene* scene = engine::SceneSystem::Active();
  if (scene == nullptr) scene = &engine::SceneSystem::Persistent();
  // Makes a new pool without looking for an existing one, so callers check the template's link
  // first, as GetPooledInstance does.
  engine::Node* node = scene->CreateRoot(prefab.Name() + " Pool");
  return node->AddComponent<ObjectPool>(prefab.SharedState());
}

engine::Node* ObjectPool::GetObject() {
  engine::Node* copy = nullptr;
  if (!_availableObjects.empty()) {
    copy = _availableObjects.back();
    _availableObjects.pop_back();
    copy->SetActive(true);
  } else {
    const Prefab::State& state = *_prefab;
    auto node = std::make_unique<engine::Node>(state.name);
    if (state.builder) state.builder(*node);
    // The link is set before the copy is attached, so the copy can be returned from then on.
    // Prefab::Build would leave it empty.
    node->AddComponent<Poolable>(state.dontReparent)->Pool = _link;
    copy = GetNode()->AddChild(std::move(node));
  }
  ForEachListener(copy, [](IPoolListener& l) { l.OnSpawn(); });
  return copy;
}

void ObjectPool::AddObject(engine::Node* copy) {
  if (copy == nullptr) return;
  // Listeners run first, while the copy still has its old parent and has not yet been deactivated
  // here.
  ForEachListener(copy, [](IPoolListener& l) { l.OnRecycle(); });
  const auto* poolable = copy->GetComponent<Poolable>();
  if ((poolable == nullptr || !poolable->DontReparent) && copy->Parent() != GetNode())
    copy->SetParent(GetNode());
  copy->SetActive(false);
  // A second entry would let two GetObject calls hand out the same node.
  if (std::find(_availableObjects.begin(), _availableObjects.end(), copy) == _availableObjects.end()) {
    _availableObjects.push_back(copy);
  }
}

void ObjectPool::Forget(engine::Node* copy) {
  _availableObjects.erase(std::remove(_availableObjects.begin(), _availableObjects.end(), copy),
                          _availableObjects.end());
}

void ObjectPool::OnDestroy() {
  // From here on a returned copy is destroyed instead of listed, and the template's next request
  // makes a new pool.
  _link->pool = nullptr;
  _availableObjects.clear();
}

}  // namespace ZPool
