// Texts rendered to textures once and kept in a least-recently-used cache, per renderer.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace engine {

// A text drawn white on transparent (tint it when drawing), lines aligned inside the block.
struct RenderedText {
  TexturePtr texture;  // nullptr for an empty text or when the font failed
  int width = 0;       // pixel size of the block (as Fonts::Measure)
  int height = 0;
  int lineCount = 0;
};

// Cache of rendered texts keyed by (font, pixel size, wrap width, alignment, text). A hit costs
// one hash of the text and no allocation.
class TextCache {
 public:
  // A cache for the renderer; textures carry the renderer's lifetime token.
  TextCache(SDL_Renderer* renderer, std::shared_ptr<const RendererLifetime> lifetime);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rendered text (see Fonts::WrapLines for wrapping).
  RenderedText Get(FontId font, int pixelSize, std::string_view text, int wrapWidth = 0,
                   TextAlign align = TextAlign::Left);
  // Most texts kept (default 512); the least recently used go first.
  void SetCapacity(size_t entries);
  // Texts held.
  size_t Size() const { return entries_.size(); }
  // Texts rendered so far (cache misses; tests and diagnostics).
  int RenderCount() const { return renders_; }
  // Drops every cached text.
  void Clear();

 private:
  // The identity of a cached text; `text` views the entry's own string.
  struct Key {
    FontId font;
    int pixelSize;
    int wrapWidth;
    TextAlign align;
    std::string_view text;
    bool operator==(const Key&) const = default;
  };
  // Hash of a key.
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  // A cached text: its own copy of the string and the picture.
  struct Entry {
    std::string text;
    Key key;
    RenderedText rendered;
  };

  RenderedText render(FontId font, int pixelSize, std::string_view text, int wrapWidth, TextAlign align);

  SDL_Renderer* renderer_;
  std::shared_ptr<const RendererLifetime> lifetime_;
  std::list<Entry> entries_;  // most recently used first; nodes never move in memory
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  size_t capacity_ = 512;
  int renders_ = 0;
};

}  // namespace engine
