// Sprites from SVG and PNG files, rasterised once per size bucket and kept per renderer.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Loads sprites for one SDL renderer. SVG files are rasterised at the pixel scale a draw needs,
// rounded up to a bucket (steps of a quarter octave) so that small size changes reuse a texture;
// PNG files are loaded once at their own size. A missing or unreadable file logs one warning and
// gives a visible placeholder (a magenta and black checker), never a crash.
//
// Paths are resource names below the asset folder ("sprites/cell.svg", the extension may be left
// out) or absolute paths. An SVG may declare nine-slice borders on its root element as
// data-nine-slice="left bottom right top" in its own units.
class SpriteCache {
 public:
  // A cache for the renderer; textures carry the renderer's lifetime token.
  SpriteCache(SDL_Renderer* renderer, std::shared_ptr<const RendererLifetime> lifetime);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The sprite of a file for drawing into a destination of the given pixel size. SVG: rasterised
  // so that its native size fills the destination (the larger of the two axis scales), bucketed.
  // PNG: its own pixels whatever the size.
  Sprite Get(std::string_view path, Vec2 pixelSize);
  // The sprite rasterised at a pixel scale (pixels per native unit), bucketed; the choice for
  // nine-slices, whose corners must keep one scale however the sprite is stretched.
  Sprite GetAtScale(std::string_view path, float pixelsPerUnit);
  // A sprite of a picture in memory (a screen capture), one texture pixel per native unit. Not
  // cached: the sprite's holders own the texture, which draws nothing once the renderer is gone.
  // An empty picture, or no renderer, gives an invalid sprite.
  Sprite FromImage(const Image& image);
  // The native size of a file in canvas units (SVG: its width and height; PNG: its pixels);
  // a missing file gives the placeholder's size (64 x 64).
  Vec2 NativeSize(std::string_view path);
  // The nine-slice borders a file declares (zero when none).
  Insets Borders(std::string_view path);

  // The scale bucket used for a requested scale: the smallest 2^(k/4) at or above it.
  static float BucketScale(float pixelsPerUnit);
  // How many times a file was read and decoded (tests and diagnostics).
  int FileLoads() const { return fileLoads_; }
  // How many textures the cache holds.
  size_t TextureCount() const { return textures_.size(); }
  // Upper bound of the bytes of cached textures; the least recently used go first when exceeded
  // (sprites already handed out keep their texture alive).
  void SetByteBudget(size_t bytes);
  // Drops every cached texture and file.
  void Clear();

 private:
  // What is known of one file: its resolved path, kind, native size, borders and raw bytes.
  struct FileInfo;
  // A cached texture and its position in the recency list.
  struct Entry {
    Sprite sprite;
    std::list<uint64_t>::iterator recency;
  };

  FileInfo& file(std::string_view path);
  Sprite rasterise(FileInfo& info, float bucketScale);
  Sprite placeholder(FileInfo& info);
  TexturePtr upload(SDL_Surface* surface);
  void touch(Entry& entry);
  void evict();

  SDL_Renderer* renderer_;
  std::shared_ptr<const RendererLifetime> lifetime_;
  // Hash that lets the file map be searched with a string_view (no allocation per lookup).
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<FileInfo>, NameHash, std::equal_to<>> files_;
  std::unordered_map<uint64_t, Entry> textures_;  // key: file index and scale bucket
  std::list<uint64_t> recency_;                   // most recently used first
  TexturePtr placeholderTexture_;
  size_t byteBudget_ = 96u << 20;
  size_t bytes_ = 0;
  int fileLoads_ = 0;
};

}  // namespace engine
