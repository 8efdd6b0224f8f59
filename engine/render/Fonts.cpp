/*
 * Finds, opens and caches the font files of the faces, and measures and wraps text with them.
 * Measuring goes from Measure through WrapLines and WrapParagraph to LineWidth, which calls Get;
 * Get starts SDL2_ttf and asks File for the path when needed. Paths and open fonts sit in one
 * shared FontState, so calls must not overlap between threads. Failures are remembered as well, so
 * they are not retried for each text, and text without a font measures as zero.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kFaceCount = 2;

// Files tried for each face, in order: a font shipped in the asset folder, the rounded system
// face (Debian's fonts-comfortaa), then DejaVu Sans (fonts-dejavu-core), which is always there.
const std::array<std::vector<fs::path>, kFaceCount>& Candidates() {
  static const std::array<std::vector<fs::path>, kFaceCount> candidates = {{
      {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
      {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
  }};
  return candidates;
}

// Asset names a shipped font may use to override a face.
constexpr std::array<const char*, kFaceCount> kAssetNames = {"fonts/display", "fonts/body"};

struct FontState {
  bool ttfReady = false;
  bool ttfFailed = false;
  std::array<fs::path, kFaceCount> files;
  std::array<bool, kFaceCount> resolved{};
  std::map<std::pair<int, int>, TTF_Font*> open;  // (face, pixel size) -> font; nullptr = failed
};

FontState& State() {
  static FontState state;
  return state;
}

int Face(FontId font) {
  return std::clamp(static_cast<int>(font), 0, kFaceCount - 1);
}

bool EnsureTtf() {
  FontState& s = State();
  if (s.ttfReady) return true;
  if (s.ttfFailed) return false;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    s.ttfFailed = true;
    Log::Error("SDL2_ttf cannot start: {}; texts are not drawn", TTF_GetError());
    return false;
  }
  s.ttfReady = true;
  return true;
}

void CloseFace(int face) {
  FontState& s = State();
  for (auto it = s.open.begin(); it != s.open.end();) {
    if (it->first.first == face) {
      if (it->second != nullptr) TTF_CloseFont(it->second);
      it = s.open.erase(it);
    } else {
      ++it;
    }
  }
}

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for stray bytes).
size_t Utf8Length(unsigned char lead) {
  // The first byte alone tells the length: 0xC3, which starts 'é', gives 2, and 0xE2, which starts
  // '€', gives 3.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Appends the lines of one paragraph (no '\n' inside) broken to fit wrapWidth.
void WrapParagraph(FontId font, int pixelSize, std::string_view paragraph, int wrapWidth,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t start = 0;
  // The <= lets an empty paragraph run once and yield one empty line; after the last word start is
  // size + 1 and the loop ends.
  while (start <= paragraph.size()) {
    size_t space = paragraph.find(' ', start);
    if (space == std::string_view::npos) space = paragraph.size();
    const std::string_view word = paragraph.substr(start, space - start);
    // With room for five equally wide characters, "ab cd efg" grows to "ab cd"; adding "efg" is
    // too wide, so "ab cd" is pushed and "efg" starts the next line.
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (line.empty() || Fonts::LineWidth(font, pixelSize, candidate) <= wrapWidth) {
      line = std::move(candidate);
    } else {
      lines.push_back(std::move(line));
      line = std::string(word);
    }
    // A word wider than the line is broken between characters.
    while (Fonts::LineWidth(font, pixelSize, line) > wrapWidth) {
      // With room for three equally wide characters, "abcdefgh" pushes "abc" and "def", and "gh"
      // stays in line, where the next word may join it. Reading line[0] needs a line that is not
      // empty; that holds because an empty one measures 0 and wrapWidth is above 0.
      size_t cut = 0;
      size_t next = Utf8Length(static_cast<unsigned char>(line[0]));
      while (next < line.size() && Fonts::LineWidth(font, pixelSize, line.substr(0, next)) <= wrapWidth) {
        cut = next;
        next += Utf8Length(static_cast<unsigned char>(line[next]));
      }
      if (cut == 0) cut = std::min(next, line.size());  // one character wider than the line
      // A last character that cannot fit stays in line; pushing it here could leave an empty line
      // after it.
      if (cut >= line.size()) break;
      lines.push_back(line.substr(0, cut));
      line.erase(0, cut);
    }
    start = space + 1;
  }
  lines.push_back(std::move(line));
}

}  // namespace

const fs::path& Fonts::File(FontId font) {
  FontState& s = State();
  const int face = Face(font);
  if (!s.resolved[face]) {
    // Set before the search, so a face without a file is logged once and not searched for again.
    s.resolved[face] = true;
    if (auto shipped = Resources::Find(kAssetNames[face], {".ttf", ".otf"})) {
      s.files[face] = *shipped;
    } else {
      std::error_code ec;
      for (const fs::path& candidate : Candidates()[face]) {
        if (fs::is_regular_file(candidate, ec)) {
          s.files[face] = candidate;
          break;
        }
      }
    }
    if (s.files[face].empty()) Log::Error("No font file found for face {}", face);
  }
  return s.files[face];
}

void Fonts::SetFile(FontId font, fs::path file) {
  FontState& s = State();
  const int face = Face(font);
  // Without closing these, Get would go on returning fonts of the old file. Pointers that Get gave
  // out for this face are invalid from here on. Setting resolved below stops File from searching
  // and replacing the chosen path.
  CloseFace(face);
  s.files[face] = std::move(file);
  s.resolved[face] = true;
}

TTF_Font* Fonts::Get(FontId font, int pixelSize) {
  if (!EnsureTtf()) return nullptr;
  FontState& s = State();
  const int face = Face(font);
  const int size = std::clamp(pixelSize, 1, 512);
  const auto key = std::make_pair(face, size);
  auto found = s.open.find(key);
  if (found != s.open.end()) return found->second;
  const fs::path& path = File(font);
  TTF_Font* opened = path.empty() ? nullptr : TTF_OpenFont(path.string().c_str(), size);
  if (opened == nullptr && !path.empty()) {
    Log::Error("Cannot open font {} at {} px: {}", path.string(), size, TTF_GetError());
  }
  // A failed open is stored as nullptr, so this size is not tried again until SetFile or Shutdown
  // clears the entry.
  s.open.emplace(key, opened);
  return opened;
}

int Fonts::LineHeight(FontId font, int pixelSize) {
  TTF_Font* f = Get(font, pixelSize);
  return f != nullptr ? TTF_FontLineSkip(f) : 0;
}

int Fonts::LineWidth(FontId font, int pixelSize, std::string_view text) {
  TTF_Font* f = Get(font, pixelSize);
  if (f == nullptr || text.empty()) return 0;
  int w = 0;
  int h = 0;
  // SDL2_ttf wants a terminated string; short texts stay on the stack.
  char small[256];
  if (text.size() < sizeof small) {
    text.copy(small, text.size());
    small[text.size()] = '\0';
    TTF_SizeUTF8(f, small, &w, &h);
  } else {
    TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  }
  return w;
}

std::vector<std::string> Fonts::WrapLines(FontId font, int pixelSize, std::string_view text, int wrapWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A newline ends one line and starts another: "a\n" gives "a" and an empty line, and an empty
  // text gives one empty line.
  while (true) {
    const size_t newline = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    if (wrapWidth > 0) {
      WrapParagraph(font, pixelSize, paragraph, wrapWidth, lines);
    } else {
      lines.emplace_back(paragraph);
    }
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

TextMetrics Fonts::Measure(FontId font, int pixelSize, std::string_view text, int wrapWidth) {
  TextMetrics m;
  TTF_Font* f = Get(font, pixelSize);
  if (f == nullptr) return m;
  const std::vector<std::string> lines = WrapLines(font, pixelSize, text, wrapWidth);
  for (const std::string& line : lines) m.width = std::max(m.width, LineWidth(font, pixelSize, line));
  m.lineCount = static_cast<int>(lines.size());
  m.lineHeight = TTF_FontLineSkip(f);
  // Line skip separates the line starts and the last line adds its own height: 3 lines with a skip
  // of 20 and a height of 24 give 2 * 20 + 24 = 64.
  m.height = (m.lineCount - 1) * m.lineHeight + TTF_FontHeight(f);
  return m;
}

// Fonts must be closed before TTF_Quit. The resolved paths are kept, and a later Get starts the
// library again.
void Fonts::Shutdown() {
  FontState& s = State();
  for (auto& [key, font] : s.open) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  s.open.clear();
  if (s.ttfReady) TTF_Quit();
  s.ttfReady = false;
}

}  // namespace engine
