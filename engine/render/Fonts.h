// Named fonts, opened once per pixel size through SDL2_ttf, and text measuring with wrapping.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The faces the engine offers: a bold rounded display face (numbers, titles) and a body face.
enum class FontId { Display = 0, Body = 1 };

// Horizontal alignment of the lines of a wrapped text inside its block.
enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// The size of a laid-out text in pixels and its lines.
struct TextMetrics {
  int width = 0;       // widest line
  int height = 0;      // lineCount * line height (one line for an empty text)
  int lineHeight = 0;  // distance between baselines
  int lineCount = 0;   // lines after wrapping (at least 1)
};

// Process-wide font access. TTF_Init runs on first use; fonts stay open until Shutdown.
class Fonts {
 public:
  // The font file of a face: the first that exists of the preferred files, else DejaVu Sans
  // (bold for the display face). Resolved once; the single place that names font files.
  static const std::filesystem::path& File(FontId font);
  // Replaces the file of a face (a shipped font, or tests); closes its open sizes.
  static void SetFile(FontId font, std::filesystem::path file);
  // The open font of a face at a pixel size (clamped to 1..512), or nullptr (logged once) when
  // SDL2_ttf or the file fails.
  static TTF_Font* Get(FontId font, int pixelSize);
  // Distance between baselines at a pixel size.
  static int LineHeight(FontId font, int pixelSize);
  // Width in pixels of one line of UTF-8 text (no wrapping).
  static int LineWidth(FontId font, int pixelSize, std::string_view text);
  // Breaks UTF-8 text into lines: at '\n', and at spaces so that no line is wider than
  // wrapWidth pixels (a single word wider than that is broken between characters). wrapWidth <= 0
  // breaks only at '\n'. The same breaking is used to draw, so measure and picture agree.
  static std::vector<std::string> WrapLines(FontId font, int pixelSize, std::string_view text, int wrapWidth);
  // Size of the text laid out as WrapLines does.
  static TextMetrics Measure(FontId font, int pixelSize, std::string_view text, int wrapWidth = 0);
  // Closes every font and quits SDL2_ttf.
  static void Shutdown();
};

}  // namespace engine
