/*
 * Keeps two process-wide tables: a type-erased cache of loaded resources and a registry of
 * prefabs. GetAsset fills the cache through cacheEntry and the load specialisation for the
 * requested kind, while GetSprite sends uncached ".png" paths to the raw decoder, which writes to
 * the same cache. Clearing the cache leaves the registry alone, so prefabs can be found again
 * afterwards.
 */
#include "game/app/pool/AssetManager.h"

#include <SDL_image.h>

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace ZPool {
namespace {

std::unordered_map<std::string, std::any>& Cache() {
  static std::unordered_map<std::string, std::any> cache;
  return cache;
}

std::unordered_map<std::string, std::shared_ptr<const Prefab>>& Prefabs() {
  static std::unordered_map<std::string, std::shared_ptr<const Prefab>> prefabs;
  return prefabs;
}

std::optional<engine::Image> Decode(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return std::nullopt;
  // The 1 makes SDL_image close the stream, even when decoding fails, so no path here frees it.
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (surface == nullptr) return std::nullopt;
  // RGBA32 fixes the byte order as R, G, B, A on any endianness, four bytes a pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (rgba == nullptr) return std::nullopt;
  engine::Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  for (int row = 0; row < rgba->h; ++row) {
    // Source rows start every pitch bytes, which may include padding. With width 3 and pitch 16,
    // row 1 is read from byte 16 and written to byte 12.
    const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
    std::copy(src, src + rgba->w * 4, image.rgba.begin() + static_cast<ptrdiff_t>(row) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

std::any& AssetManager::cacheEntry(const std::string& name, const std::function<std::any()>& make) {
  auto& cache = Cache();
  auto it = cache.find(name);
  // The loader runs only on a miss, and a null result is stored too, so a missing resource is not
  // searched for again.
  if (it == cache.end()) it = cache.emplace(name, make()).first;
  return it->second;
}

template <>
std::shared_ptr<const TextAsset> AssetManager::load<TextAsset>(const std::string& name) {
  auto text = engine::Resources::LoadText(name);
  if (!text) return nullptr;
  return std::make_shared<const TextAsset>(TextAsset{name, std::move(*text)});
}

template <>
std::shared_ptr<const SpriteAsset> AssetManager::load<SpriteAsset>(const std::string& name) {
  if (!engine::Resources::Find(name, {".svg", ".png"})) return nullptr;
  // Only existence is checked; the pixels stay empty because this kind is drawn by name.
  return std::make_shared<const SpriteAsset>(SpriteAsset{name, std::nullopt, {0.5f, 0.5f}});
}

template <>
std::shared_ptr<const Prefab> AssetManager::load<Prefab>(const std::string& name) {
  const auto it = Prefabs().find(name);
  return it == Prefabs().end() ? nullptr : it->second;
}

std::shared_ptr<const SpriteAsset> AssetManager::GetSprite(const std::string& path) {
  // Whichever route cached the path first decides whether the sprite has pixels.
  if (IsCached(path)) return GetAsset<SpriteAsset>(path);
  if (path.find(".png") != std::string::npos) return GetSpriteFromRawData(path);
  return GetAsset<SpriteAsset>(path);
}

std::shared_ptr<const SpriteAsset> AssetManager::GetSpriteFromRawData(const std::string& path) {
  const auto file = engine::Resources::Find(path, {});
  const auto bytes = file ? engine::Resources::LoadText(path) : std::nullopt;
  if (!bytes) return nullptr;
  auto pixels = Decode(*bytes);
  if (!pixels) {
    engine::Log::Warning("AssetManager: \"{}\" is not a picture", path);
    return nullptr;
  }
  auto sprite = std::make_shared<const SpriteAsset>(SpriteAsset{path, std::move(pixels), {0.5f, 0.5f}});
  // Reached only on success, so a failed decode is tried again on the next request.
  Cache()[path] = sprite;
  return sprite;
}

void AssetManager::UnloadAsset(const std::string& name) {
  Cache().erase(name);
}

void AssetManager::ClearAllCachedAssets() {
  Cache().clear();
}

bool AssetManager::IsCached(const std::string& name) {
  return Cache().count(name) != 0;
}

void AssetManager::RegisterPrefab(std::shared_ptr<const Prefab> prefab) {
  // std::move is only a cast here, so the name is still readable for the key. Register before the
  // first GetAsset, as an earlier miss stays cached.
  if (prefab) Prefabs()[prefab->Name()] = std::move(prefab);
}

}  // namespace ZPool
