/*
 * Draws a text block once and answers later requests for the same font, size, wrap width,
 * alignment and text from memory. Get looks the key up in index_, which points into entries_, a
 * list ordered by last use; a miss renders a new front entry and trims the tail. The two
 * containers hold the same entries, and each key views the string inside its own list node, so
 * they must change together.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

size_t TextCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  const auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  mix(static_cast<size_t>(k.font));
  mix(static_cast<size_t>(k.pixelSize));
  mix(static_cast<size_t>(k.wrapWidth));
  mix(static_cast<size_t>(k.align));
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, std::shared_ptr<const RendererLifetime> lifetime)
    : renderer_(renderer), lifetime_(std::move(lifetime)) {}

TextCache::~TextCache() = default;

RenderedText TextCache::Get(FontId font, int pixelSize, std::string_view text, int wrapWidth,
                            TextAlign align) {
  // A negative wrap width becomes 0, so both share one entry.
  const Key probe{font, pixelSize, std::max(wrapWidth, 0), align, text};
  auto found = index_.find(probe);
  if (found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->rendered;
  }
  // The string goes into its list node before the key is pointed at it, since the caller's text
  // may not outlive this call and moving a short string can change its address.
  entries_.push_front(Entry{std::string(text), probe, {}});
  Entry& entry = entries_.front();
  entry.key.text = entry.text;  // the key views the entry's own copy
  entry.rendered = render(font, pixelSize, text, probe.wrapWidth, align);
  index_.emplace(entry.key, entries_.begin());
  // Erased from the index first, while the string behind the key still exists. Capacity is at
  // least 1, so the entry just added survives.
  while (entries_.size() > capacity_) {
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return entry.rendered;
}

RenderedText TextCache::render(FontId font, int pixelSize, std::string_view text, int wrapWidth,
                               TextAlign align) {
  ++renders_;
  RenderedText out;
  TTF_Font* f = Fonts::Get(font, pixelSize);
  // The empty result is cached as well, so a failed font is not tried again for this key until the
  // entry goes.
  if (f == nullptr) return out;
  const std::vector<std::string> lines = Fonts::WrapLines(font, pixelSize, text, wrapWidth);
  const TextMetrics metrics = Fonts::Measure(font, pixelSize, text, wrapWidth);
  out.width = metrics.width;
  out.height = metrics.height;
  out.lineCount = metrics.lineCount;
  if (metrics.width <= 0 || metrics.height <= 0) return out;

  SDL_Surface* block =
      SDL_CreateRGBSurfaceWithFormat(0, metrics.width, metrics.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (block == nullptr) return out;
  // Transparent white, so that blending the lines in keeps their colour pure white at every alpha.
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(f, lines[i].c_str(), white);
    if (line == nullptr) {
      Log::Warning("Cannot draw a text line: {}", TTF_GetError());
      continue;
    }
    int x = 0;
    // In a block 100 wide, a line of 40 starts at 30 when centred and at 60 when right-aligned.
    if (align == TextAlign::Center) x = (metrics.width - line->w) / 2;
    if (align == TextAlign::Right) x = metrics.width - line->w;
    SDL_Rect at{x, static_cast<int>(i) * metrics.lineHeight, line->w, line->h};
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(line, nullptr, block, &at);
    SDL_FreeSurface(line);
  }
  SDL_Texture* texture = renderer_ != nullptr ? SDL_CreateTextureFromSurface(renderer_, block) : nullptr;
  SDL_FreeSurface(block);
  if (texture == nullptr) return out;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  out.texture = std::make_shared<Texture>(texture, metrics.width, metrics.height, lifetime_);
  return out;
}

void TextCache::SetCapacity(size_t entries) {
  capacity_ = std::max<size_t>(entries, 1);
  while (entries_.size() > capacity_) {
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

void TextCache::Clear() {
  index_.clear();
  entries_.clear();
}

}  // namespace engine
