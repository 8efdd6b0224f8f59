// A cache of loaded resources by name, emptied whenever a screen scene has loaded.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "game/app/pool/Prefab.h"

namespace ZPool {

// A text resource: the whole file as it is (JSON, configuration, raw bytes of a picture).
struct TextAsset {
  std::string name;
  std::string text;
};

// A picture resource: the resource name the renderer draws from, and for raw pictures their
// decoded pixels (RGBA, clamped at the edges) with the pivot at the centre.
struct SpriteAsset {
  std::string path;
  std::optional<engine::Image> pixels;
  engine::Vec2 pivot{0.5f, 0.5f};
};

// Resources by name. Kinds: TextAsset (a text file), SpriteAsset (an SVG or PNG below the asset
// folder) and Prefab (templates registered by name).
class AssetManager {
 public:
  // The resource, loaded on the first request and cached (a missing one is cached as none).
  // None as well when the cached resource is of another kind.
  template <typename T>
  static std::shared_ptr<const T> GetAsset(const std::string& name) {
    std::any& entry = cacheEntry(name, [&] { return std::any(load<T>(name)); });
    const auto* held = std::any_cast<std::shared_ptr<const T>>(&entry);
    return held != nullptr ? *held : nullptr;
  }
  // A sprite: the cached one; a path naming a ".png" is decoded from its raw bytes; anything else
  // is looked up as a sprite resource.
  static std::shared_ptr<const SpriteAsset> GetSprite(const std::string& path);
  // Decodes a picture file into pixels and caches it under the path; none when there is no such
  // raw resource or it is not a picture.
  static std::shared_ptr<const SpriteAsset> GetSpriteFromRawData(const std::string& path);
  // Drops one cached resource.
  static void UnloadAsset(const std::string& name);
  // Drops every cached resource (the scene manager calls this after each screen scene loads).
  static void ClearAllCachedAssets();
  // Whether a name is cached (tests).
  static bool IsCached(const std::string& name);

  // Registers a template under a name, so that GetAsset<Prefab> and PoolManager::Instantiate find it.
  static void RegisterPrefab(std::shared_ptr<const Prefab> prefab);

 private:
  template <typename T>
  static std::shared_ptr<const T> load(const std::string& name);
  static std::any& cacheEntry(const std::string& name, const std::function<std::any()>& make);
};

template <>
std::shared_ptr<const TextAsset> AssetManager::load<TextAsset>(const std::string& name);
template <>
std::shared_ptr<const SpriteAsset> AssetManager::load<SpriteAsset>(const std::string& name);
template <>
std::shared_ptr<const Prefab> AssetManager::load<Prefab>(const std::string& name);

}  // namespace ZPool
