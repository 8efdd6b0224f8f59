// Screen captures for sharing, scaled down to a size limit.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Renderer;
}

// A picture in memory: 3 (RGB) or 4 (RGBA) bytes per pixel, rows from the bottom up.
struct CapturedTexture {
  int width = 0;
  int height = 0;
  int channels = 3;
  bool mipmaps = false;         // carried over to scaled copies
  std::vector<uint8_t> pixels;  // width * height * channels bytes

  bool Empty() const { return width <= 0 || height <= 0; }
};

// Captures and scales pictures.
class ScreenShotHelpers {
 public:
  // Copies what the renderer has drawn this frame into an RGB picture of the screen's size; with
  // limitSize > 0 the result is ScaleTexture of it.
  static CapturedTexture CaptureScreen(engine::Renderer& renderer, int limitSize);
  // Shrinks a picture so that its longer side is the limit, keeping its shape: unchanged when the
  // limit is 0 or less or both sides are within it. Each new pixel is the bilinear sample of the
  // source at its relative position.
  static CapturedTexture ScaleTexture(const CapturedTexture& texture, int limit);
};
