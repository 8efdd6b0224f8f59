/*
 * Copies the rendered frame into a tightly packed RGB buffer and, when a size limit is given,
 * shrinks it by bilinear sampling. Rows run from the bottom up throughout, so capture, scaling and
 * sampling agree on which row is first. Scaling works for any channel count the source declares,
 * provided its pixel buffer matches its dimensions.
 */
#include "game/app/util/ScreenShotHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace {

// The source sampled at a normalised position, between the four nearest pixel centres (edges clamp).
void SampleBilinear(const CapturedTexture& src, float u, float v, uint8_t* out) {
  // Pixel centres sit at half positions, hence the 0.5 shift: with width 4, u = 0.5 gives 1.5,
  // midway between pixels 1 and 2. At u = 0 the shift gives -0.5, which the clamp brings back to
  // 0.
  const float x =
      std::clamp(u * static_cast<float>(src.width) - 0.5f, 0.0f, static_cast<float>(src.width - 1));
  const float y =
      std::clamp(v * static_cast<float>(src.height) - 0.5f, 0.0f, static_cast<float>(src.height - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  // On the last column or row the neighbour is the pixel itself, so the lookup stays inside the
  // buffer.
  const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
  const float tx = x - static_cast<float>(x0), ty = y - static_cast<float>(y0);
  const auto at = [&](int px, int py, int c) {
    return static_cast<float>(
        src.pixels[(static_cast<size_t>(py) * static_cast<size_t>(src.width) + static_cast<size_t>(px)) *
                       static_cast<size_t>(src.channels) +
                   static_cast<size_t>(c)]);
  };
  for (int c = 0; c < src.channels; ++c) {
    const float bottom = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
    const float top = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
    out[c] = static_cast<uint8_t>(std::lround(bottom + (top - bottom) * ty));
  }
}

}  // namespace

CapturedTexture ScreenShotHelpers::CaptureScreen(engine::Renderer& renderer, int limitSize) {
  const engine::Image image = renderer.Capture();
  CapturedTexture texture;
  texture.width = image.width;
  texture.height = image.height;
  texture.channels = 3;
  texture.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
  size_t i = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto p = image.AtBottomUp(x, y);
      texture.pixels[i++] = p.r;
      texture.pixels[i++] = p.g;
      texture.pixels[i++] = p.b;
    }
  }
  return limitSize > 0 ? ScaleTexture(texture, limitSize) : texture;
}

CapturedTexture ScreenShotHelpers::ScaleTexture(const CapturedTexture& texture, int limit) {
  // The empty test must come before the aspect division, which needs a height above 0.
  if (limit <= 0 || texture.Empty() || (texture.width <= limit && texture.height <= limit)) return texture;
  const float aspect = static_cast<float>(texture.width) / static_cast<float>(texture.height);
  const float fl = static_cast<float>(limit);
  int width = limit, height = limit;
  // The longer side takes the limit and the other follows the aspect, cut to whole pixels: 2000 x
  // 1000 with limit 500 becomes 500 x 250. A square keeps the limit on both sides.
  if (aspect > 1.0f) height = static_cast<int>(fl / aspect);
  if (aspect < 1.0f) width = static_cast<int>(aspect * fl);
  // A very thin picture can cut to 0: 2000 x 10 with limit 100 gives a height of 0.5, so the
  // source is returned unscaled.
  if (width <= 0 || height <= 0) return texture;

  CapturedTexture scaled;
  scaled.width = width;
  scaled.height = height;
  scaled.channels = texture.channels;
  scaled.mipmaps = texture.mipmaps;
  scaled.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) *
                       static_cast<size_t>(texture.channels));
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) {
    // The remainder of i is the column and the quotient the row. Halving a width of 8 to 4, column
    // 1 has u = 0.25, which samples the source at 1.5.
    const float u = static_cast<float>(i % static_cast<size_t>(width)) / static_cast<float>(width);
    const float v = static_cast<float>(i / static_cast<size_t>(width)) / static_cast<float>(height);
    SampleBilinear(texture, u, v, &scaled.pixels[i * static_cast<size_t>(texture.channels)]);
  }
  return scaled;
}
