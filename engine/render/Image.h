// A captured frame or loaded picture in memory: RGBA bytes, top row first (as in PNG files).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// An RGBA picture, 8 bits per channel, rows from the top of the screen down, no row padding.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  // One pixel in screen convention: x from the left, y from the bottom (y up).
  struct Pixel {
    uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
  };
  // Whether the picture holds any pixels.
  bool Empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y) with y counted from the bottom row; transparent black outside.
  Pixel AtBottomUp(int x, int y) const;
  // The pixel at (x, row) with the row counted from the top, as stored.
  Pixel AtTopDown(int x, int row) const;
};

// Writes a picture as a PNG file atomically (temporary file, then rename). False and a log line
// on failure.
bool SavePng(const Image& image, const std::filesystem::path& path);

// Reads a PNG (or any format SDL_image knows) into RGBA; nothing when it cannot be read.
std::optional<Image> LoadImageFile(const std::filesystem::path& path);

}  // namespace engine
