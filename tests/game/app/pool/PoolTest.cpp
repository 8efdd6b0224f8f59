// Pooled copies: reuse order, double returns, listeners, and pools re-made after a scene unload.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/FrameTestSupport.h"
#include "engine/storage/Resources.h"
#include "game/app/pool/AssetManager.h"
#include "game/app/pool/IPoolListener.h"
#include "game/app/pool/ObjectPool.h"
#include "game/app/pool/PoolManager.h"
#include "game/app/pool/Poolable.h"

namespace {

using namespace ZPool;

// Counts its spawns and recycles.
class Counter : public engine::Component, public IPoolListener {
 public:
  void OnSpawn() override { ++spawns; }
  void OnRecycle() override { ++recycles; }
  int spawns = 0;
  int recycles = 0;
};

// Gives each test two empty scenes with "Game" loaded, because pools are created inside the
// current scene and disappear with it.
class PoolTest : public enginetest::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneSystem::Register("Game", [](engine::Scene&) {});
    engine::SceneSystem::Register("Other", [](engine::Scene&) {});
    Load("Game");
  }
  // Single mode replaces the loaded scene. The load is asynchronous, so two frames are run before
  // the caller uses the new scene.
  void Load(const char* name) {
    engine::SceneSystem::LoadAsync(name, engine::LoadSceneMode::Single);
    Frame();
    Frame();
  }
  Prefab cell_{"Cell", [](engine::Node& n) { n.AddComponent<Counter>(); }, /*poolable=*/true};
};

TEST_F(PoolTest, ReturnedCopiesAreReusedLastInFirstOut) {
  engine::Node* a = PoolManager::Clone(cell_);
  engine::Node* b = PoolManager::Clone(cell_);
  ASSERT_NE(a, b);
  EXPECT_NE(engine::SceneSystem::Get("Game")->Find("Cell Pool"), nullptr);
  // The return order matters: a goes back first and b second, so the next clone must be b and the
  // one after it a.
  PoolManager::Destroy(a);
  PoolManager::Destroy(b);
  // A returned copy is switched off, not destroyed, which is why its pointer may still be used.
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(PoolManager::Clone(cell_), b);
  EXPECT_EQ(PoolManager::Clone(cell_), a);
  EXPECT_TRUE(a->ActiveSelf());
  const Counter* counter = a->GetComponent<Counter>();
  ASSERT_NE(counter, nullptr);
  // Copy a was handed out twice and returned once, and the same component counted both, so its
  // state survives the pool.
  EXPECT_EQ(counter->spawns, 2);
  EXPECT_EQ(counter->recycles, 1);
}

TEST_F(PoolTest, ACopyReturnedTwiceIsListedOnce) {
  engine::Node* a = PoolManager::Clone(cell_);
  PoolManager::Destroy(a);
  // If the second return were listed too, the next two clones would both be a, and two owners
  // would share one node.
  PoolManager::Destroy(a);
  // A pooled copy hangs under its pool's node, so the pool is reached through the parent.
  const ObjectPool* pool = a->Parent()->GetComponent<ObjectPool>();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->AvailableObjects().size(), 1u);
  EXPECT_EQ(PoolManager::Clone(cell_), a);
  EXPECT_NE(PoolManager::Clone(cell_), a);
}

TEST_F(PoolTest, APoolIsMadeAgainAfterItsSceneWasUnloaded) {
  engine::Node* first = PoolManager::Clone(cell_);
  ASSERT_NE(first, nullptr);
  // Unloading "Game" takes the pool and the first copy with it, so that pointer must not be used
  // from here on. A manager that kept the old pool would clone from a dead node.
  Load("Other");
  EXPECT_EQ(engine::SceneSystem::Get("Game"), nullptr);
  engine::Node* again = PoolManager::Clone(cell_);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(engine::SceneSystem::Get("Other")->Find("Cell Pool"), nullptr);
  EXPECT_EQ(again->Parent()->Name(), "Cell Pool");
}

TEST_F(PoolTest, PlainTemplatesAreMadeAndDestroyed) {
  Prefab label("Label", [](engine::Node&) {});
  // Instantiate finds a template by its name, so it has to be registered first; Clone takes the
  // template itself.
  AssetManager::RegisterPrefab(std::make_shared<Prefab>(label));
  engine::Node* copy = PoolManager::Instantiate("Label");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Poolable>(), nullptr);
  PoolManager::Destroy(copy);
  // Without a pool the copy is really destroyed. The flag is read before any frame runs, while the
  // node still exists.
  EXPECT_TRUE(copy->IsDestroying());
  engine::Log::SetQuiet(true);
  EXPECT_EQ(PoolManager::Instantiate("Nothing"), nullptr);
}

TEST_F(PoolTest, ACopyWithoutItsPoolIsDestroyedWithAWarning) {
  // Build makes the node without going through PoolManager, so it carries the poolable component
  // but belongs to no pool.
  engine::Node* orphan = engine::SceneSystem::Get("Game")->AddRoot(cell_.Build());
  PoolManager::Destroy(orphan);
  EXPECT_TRUE(orphan->IsDestroying());
  EXPECT_TRUE(Logged("XXXXWarrning: Object added poolable component, but cannot pool Cell"));
}

TEST_F(PoolTest, DelayedDestroyWaitsItsSeconds) {
  Prefab label("Label", [](engine::Node&) {});
  engine::Node* copy = PoolManager::Clone(label);
  PoolManager::Destroy(copy, 0.5f);
  // At 60 frames a second the 0.5 s delay is 30 frames: after 20 the copy is still there, after 40
  // it is gone.
  FramesThrough(nextFrame_ + 20);  // a third of a second
  EXPECT_EQ(engine::SceneSystem::Get("Game")->Find("Label"), copy);
  FramesThrough(nextFrame_ + 20);
  // Looked up by name because the pointer may no longer be valid.
  EXPECT_EQ(engine::SceneSystem::Get("Game")->Find("Label"), nullptr);
}

TEST(AssetManagerTest, SpritesAndTextsAreCachedMissesToo) {
  // The cache is static, so entries from earlier tests are dropped before hits and misses are
  // judged.
  AssetManager::ClearAllCachedAssets();
  const auto previous = engine::Resources::Root();
  engine::Resources::SetRoot(std::filesystem::path(MOSARO_SOURCE_DIR) / "assets");
  const auto cell = AssetManager::GetSprite("sprites/cells/cell.svg");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(AssetManager::GetSprite("sprites/cells/cell.svg"), cell);
  EXPECT_EQ(AssetManager::GetSprite("sprites/none.png"), nullptr);  // no raw resource of that name
  EXPECT_EQ(AssetManager::GetAsset<TextAsset>("data/missing"), nullptr);
  // A miss is remembered as well, so a file added later is not seen until the entry is unloaded or
  // the cache cleared.
  EXPECT_TRUE(AssetManager::IsCached("data/missing"));
  const auto shop = AssetManager::GetAsset<TextAsset>("data/shop_config");
  ASSERT_NE(shop, nullptr);
  EXPECT_NE(shop->text.find("weekly_lucky_offer"), std::string::npos);
  // The cache is keyed by path, not by type: asking for another type yields null, not a second
  // load.
  EXPECT_EQ(AssetManager::GetAsset<SpriteAsset>("data/shop_config"), nullptr);  // cached as text
  AssetManager::UnloadAsset("data/shop_config");
  EXPECT_FALSE(AssetManager::IsCached("data/shop_config"));
  AssetManager::ClearAllCachedAssets();
  EXPECT_FALSE(AssetManager::IsCached("sprites/cells/cell.svg"));
  engine::Resources::SetRoot(previous);
}

}  // namespace
