/*
 * Turns a sprite path into a texture ready to draw, keeping both the file's content, read at most
 * once until Clear, and the textures made from it. A request passes through file(), which reads
 * and classifies the file, then rasterise(), which looks for a texture of that file and scale
 * bucket and decodes one when there is none. New textures join a recency list, and evict() drops
 * from its tail while the byte count is over budget. Files that cannot be read or decoded end in
 * placeholder(). FromImage bypasses all of this state.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Scale buckets run from 2^(kMinBucket/4) to 2^(kMaxBucket/4).
constexpr int kMinBucket = -24;  // 1/64
constexpr int kMaxBucket = 16;   // 16
// Largest side of a rasterised sprite.
constexpr float kMaxTextureSide = 4096.0f;
// Side of the placeholder in canvas units.
constexpr float kPlaceholderSize = 64.0f;

// Rounds up in quarter octaves: 1.1 gives log2 0.1375, times 4 is 0.55, so bucket 1, a scale of
// about 1.19. The small subtraction keeps an exact bucket scale in its own bucket despite float
// error, which matters because rasterise() converts a scale from BucketScale back to its index.
int BucketIndex(float pixelsPerUnit) {
  // Written as a negation so that NaN lands here too, along with zero and negative scales.
  if (!(pixelsPerUnit > 0.0f)) return kMinBucket;
  const int k = static_cast<int>(std::ceil(std::log2(pixelsPerUnit) * 4.0f - 1e-3f));
  return std::clamp(k, kMinBucket, kMaxBucket);
}

bool LooksLikeSvg(const fs::path& path, const std::string& bytes) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".svg") return true;
  return bytes.find("<svg", 0) != std::string::npos && bytes.find("<svg") < 512;
}

// The nine-slice borders of data-nine-slice="l b r t" (or one value for all four) on the root
// element; zero when absent or malformed.
Insets ReadSvgBorders(const std::string& svg) {
  const size_t root = svg.find("<svg");
  if (root == std::string::npos) return {};
  const size_t end = svg.find('>', root);
  const size_t attribute = svg.find("data-nine-slice=", root);
  // The attribute must lie before the root tag's closing bracket, so one on a child element is
  // ignored.
  if (attribute == std::string::npos || attribute > end) return {};
  const size_t open = attribute + 16;
  if (open >= svg.size() || (svg[open] != '"' && svg[open] != '\'')) return {};
  const size_t close = svg.find(svg[open], open + 1);
  if (close == std::string::npos) return {};
  const std::string values = svg.substr(open + 1, close - open - 1);
  float v[4];
  int count = 0;
  const char* cursor = values.c_str();
  // Stops after the fourth number or at the first text that is not one: "8, 12 8 12" gives 8, 12,
  // 8 and 12, while two or three numbers leave the borders at zero.
  while (count < 4) {
    char* next = nullptr;
    const float value = std::strtof(cursor, &next);
    if (next == cursor) break;
    v[count++] = std::max(value, 0.0f);
    cursor = next;
    while (*cursor == ' ' || *cursor == ',') ++cursor;
  }
  if (count == 1) return {v[0], v[0], v[0], v[0]};
  if (count == 4) return {v[0], v[1], v[2], v[3]};
  return {};
}

}  // namespace

// What is known of one file.
struct SpriteCache::FileInfo {
  enum class Kind { Svg, Bitmap, Missing };
  std::string name;    // as asked for (for log lines)
  uint32_t index = 0;  // position in the order files were first asked for (cache key)
  Kind kind = Kind::Missing;
  // Kept after the first read so that each further scale is decoded from memory.
  std::string bytes;  // the file's content (SVG text or encoded bitmap)
  Vec2 nativeSize{kPlaceholderSize, kPlaceholderSize};
  Insets borders;
};

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::shared_ptr<const RendererLifetime> lifetime)
    : renderer_(renderer), lifetime_(std::move(lifetime)) {}

// Defined here because destroying the file map needs the complete FileInfo.
SpriteCache::~SpriteCache() = default;

float SpriteCache::BucketScale(float pixelsPerUnit) {
  return std::exp2(static_cast<float>(BucketIndex(pixelsPerUnit)) / 4.0f);
}

// Failures are stored like successes, so a missing file is looked up and logged once and stays
// missing until Clear. The reference stays good while other files are added, since the map owns
// each FileInfo through a pointer.
SpriteCache::FileInfo& SpriteCache::file(std::string_view path) {
  auto found = files_.find(path);
  if (found != files_.end()) return *found->second;
  const std::string name(path);

  auto info = std::make_unique<FileInfo>();
  info->name = name;
  info->index = static_cast<uint32_t>(files_.size());
  std::optional<fs::path> resolved;
  std::error_code ec;
  const fs::path asGiven(name);
  if (asGiven.is_absolute()) {
    if (fs::is_regular_file(asGiven, ec)) resolved = asGiven;
  } else {
    resolved = Resources::Find(name, {".svg", ".png"});
  }
  std::optional<std::string> bytes = resolved ? files::ReadAll(*resolved) : std::nullopt;
  if (bytes) {
    ++fileLoads_;
    info->bytes = std::move(*bytes);
    if (LooksLikeSvg(*resolved, info->bytes)) {
      // Rasterised once at its own scale to learn the size the art declares.
      SDL_Surface* native =
          IMG_LoadSVG_RW(SDL_RWFromConstMem(info->bytes.data(), static_cast<int>(info->bytes.size())));
      if (native != nullptr) {
        info->kind = FileInfo::Kind::Svg;
        info->nativeSize = {static_cast<float>(native->w), static_cast<float>(native->h)};
        info->borders = ReadSvgBorders(info->bytes);
        SDL_FreeSurface(native);
      }
    } else {
      info->kind = FileInfo::Kind::Bitmap;
    }
  }
  if (info->kind == FileInfo::Kind::Missing) {
    Log::Warning("Sprite {} {}; drawing a placeholder", name, bytes ? "cannot be read" : "not found");
    info->bytes.clear();
  }
  FileInfo& ref = *info;
  files_.emplace(name, std::move(info));
  return ref;
}

Vec2 SpriteCache::NativeSize(std::string_view path) {
  FileInfo& info = file(path);
  // A bitmap's size is known only after decoding, so this may create and cache its texture.
  if (info.kind == FileInfo::Kind::Bitmap) {
    const Sprite sprite = rasterise(info, 1.0f);
    return sprite.nativeSize;
  }
  return info.nativeSize;
}

Insets SpriteCache::Borders(std::string_view path) {
  return file(path).borders;
}

Sprite SpriteCache::Get(std::string_view path, Vec2 pixelSize) {
  const FileInfo& info = file(path);
  // Art of 100 x 50 going into 200 x 150 pixels needs scales 2 and 3; 3 wins and becomes the
  // bucket of about 3.36, so the texture covers both axes.
  return GetAtScale(path, std::max(pixelSize.x / info.nativeSize.x, pixelSize.y / info.nativeSize.y));
}

Sprite SpriteCache::GetAtScale(std::string_view path, float pixelsPerUnit) {
  FileInfo& info = file(path);
  switch (info.kind) {
    case FileInfo::Kind::Missing:
      return placeholder(info);
    case FileInfo::Kind::Bitmap:
      return rasterise(info, 1.0f);
    case FileInfo::Kind::Svg:
      break;
  }
  return rasterise(info, BucketScale(pixelsPerUnit));
}

Sprite SpriteCache::rasterise(FileInfo& info, float bucketScale) {
  const int bucket = info.kind == FileInfo::Kind::Svg ? BucketIndex(bucketScale) : 0;
  // File index in the upper half, bucket in the lower, shifted by kMinBucket so it is never
  // negative: file 2 at bucket 4 gives 28 in the lower half. Bitmaps use bucket 0 and so have one
  // key each.
  const uint64_t key = (static_cast<uint64_t>(info.index) << 32) | static_cast<uint32_t>(bucket - kMinBucket);
  auto found = textures_.find(key);
  if (found != textures_.end()) {
    touch(found->second);
    return found->second.sprite;
  }

  SDL_RWops* rw = SDL_RWFromConstMem(info.bytes.data(), static_cast<int>(info.bytes.size()));
  SDL_Surface* surface = nullptr;
  if (info.kind == FileInfo::Kind::Svg) {
    // The cap keeps the aspect ratio: 1024 x 512 at bucket scale 16 falls to 4 and gives 4096 x
    // 2048. The texture is still cached under the uncapped bucket.
    const float scale =
        std::min(bucketScale, kMaxTextureSide / std::max(info.nativeSize.x, info.nativeSize.y));
    const int w = std::max(1, static_cast<int>(std::ceil(info.nativeSize.x * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(info.nativeSize.y * scale)));
    surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
  } else {
    surface = IMG_Load_RW(rw, 1);
  }
  TexturePtr texture = surface != nullptr ? upload(surface) : nullptr;
  if (texture == nullptr) {
    Log::Warning("Sprite {} cannot be decoded ({}); drawing a placeholder", info.name, IMG_GetError());
    // Marking the file as missing sends later requests straight to the placeholder, without
    // another decode or warning.
    info.kind = FileInfo::Kind::Missing;
    info.nativeSize = {kPlaceholderSize, kPlaceholderSize};
    info.borders = {};
    return placeholder(info);
  }

  Sprite sprite;
  sprite.source = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  if (info.kind == FileInfo::Kind::Bitmap) info.nativeSize = {sprite.source.w, sprite.source.h};
  sprite.nativeSize = info.nativeSize;
  sprite.borders = info.borders;
  sprite.texture = std::move(texture);

  // The list node must exist first, because the entry stores its iterator for touch().
  recency_.push_front(key);
  bytes_ += sprite.texture->Bytes();
  textures_.emplace(key, Entry{sprite, recency_.begin()});
  evict();
  return sprite;
}

Sprite SpriteCache::placeholder(FileInfo& info) {
  // One checker serves every failed file and stays out of the byte count; Clear leaves it in
  // place.
  if (placeholderTexture_ == nullptr) {
    // A magenta and black checker of 8 x 8 pixels, drawn without smoothing so it stays sharp.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return {};
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
        Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        p[0] = magenta ? 255 : 0;
        p[1] = 0;
        p[2] = magenta ? 255 : 0;
        p[3] = 255;
      }
    }
    placeholderTexture_ = upload(surface);
    if (placeholderTexture_ != nullptr && placeholderTexture_->Handle() != nullptr) {
      SDL_SetTextureScaleMode(placeholderTexture_->Handle(), SDL_ScaleModeNearest);
    }
  }
  Sprite sprite;
  sprite.texture = placeholderTexture_;
  sprite.source = {0, 0, 8, 8};
  sprite.nativeSize = info.nativeSize;
  sprite.placeholder = true;
  return sprite;
}

Sprite SpriteCache::FromImage(const Image& image) {
  Sprite sprite;
  const size_t expected =
      static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0)) * 4;
  if (image.Empty() || image.rgba.size() < expected || renderer_ == nullptr) return sprite;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (texture == nullptr) {
    Log::Warning("A {}x{} picture could not become a texture: {}", image.width, image.height, SDL_GetError());
    return sprite;
  }
  // Image rows run from the top down, as SDL textures do: the bytes go up unchanged.
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  sprite.texture = std::make_shared<Texture>(texture, image.width, image.height, lifetime_);
  sprite.source = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
  sprite.nativeSize = {static_cast<float>(image.width), static_cast<float>(image.height)};
  return sprite;
}

// Takes ownership of the surface and frees it on every path, so callers must not touch it
// afterwards.
TexturePtr SpriteCache::upload(SDL_Surface* surface) {
  SDL_Texture* texture = renderer_ != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  const int w = surface->w;
  const int h = surface->h;
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return std::make_shared<Texture>(texture, w, h, lifetime_);
}

void SpriteCache::touch(Entry& entry) {
  if (entry.recency == recency_.begin()) return;
  // Splicing moves the list node itself: no allocation on a cache hit.
  recency_.splice(recency_.begin(), recency_, entry.recency);
}

// The most recent entry stays even when it alone exceeds the budget. With 96 MiB, a second 4096 x
// 4096 texture of 64 MiB pushes out the first. Memory held by sprites already handed out is no
// longer counted once their entry goes.
void SpriteCache::evict() {
  while (bytes_ > byteBudget_ && recency_.size() > 1) {
    const uint64_t oldest = recency_.back();
    recency_.pop_back();
    auto found = textures_.find(oldest);
    if (found == textures_.end()) continue;
    bytes_ -= found->second.sprite.texture->Bytes();
    textures_.erase(found);
  }
}

void SpriteCache::SetByteBudget(size_t bytes) {
  byteBudget_ = bytes;
  evict();
}

// Files and textures must go together: indices restart at 0 with an empty file map, so a leftover
// texture would answer for a different file.
void SpriteCache::Clear() {
  textures_.clear();
  recency_.clear();
  files_.clear();
  bytes_ = 0;
}

}  // namespace engine
