#include "game/gameplay/gameover/OMCPicture.h"

#include <algorithm>
#include <cmath>

#include "game/app/util/DeviceRatioHelper.h"

namespace Scenes::Popups {

int OMCPicture::CaptureLimit(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 0;
  const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  const double factor = DeviceRatioHelper::DynamicValueForIOSMultiDevices(ratio, 1.46f, 1.06f, 1.1f);
  // The factors are floats: rounding error must not push a whole limit one pixel up.
  const double limit = factor * 515.0 * static_cast<double>(screenHeight) / static_cast<double>(screenWidth);
  return static_cast<int>(std::ceil(limit - 1e-6));
}

PicturePixels OMCPicture::Crop(int width, int height, float screenRatio) {
  const float a = DeviceRatioHelper::DynamicValueForIOSMultiDevices(screenRatio, -2, -1, -2);
  const float b = DeviceRatioHelper::DynamicValueForIOSMultiDevices(screenRatio, 2, -9, 3);
  PicturePixels area;
  area.w = std::min(Side, std::max(width, 0));
  area.h = std::min(Side, std::max(height, 0));
  const int x = static_cast<int>(std::floor(a + static_cast<float>(width - Side) * 0.5f));
  const int y = static_cast<int>(std::floor(b + static_cast<float>(height - Side) * 0.58f));
  area.x = std::clamp(x, 0, std::max(width - area.w, 0));
  area.y = std::clamp(y, 0, std::max(height - area.h, 0));
  return area;
}

engine::Image OMCPicture::Cut(const CapturedTexture& capture, const PicturePixels& area) {
  engine::Image image;
  const size_t channels = static_cast<size_t>(capture.channels);
  const size_t expected = static_cast<size_t>(std::max(capture.width, 0)) *
                          static_cast<size_t>(std::max(capture.height, 0)) * channels;
  if (capture.Empty() || (channels != 3 && channels != 4) || capture.pixels.size() < expected) return image;
  const int x0 = std::clamp(area.x, 0, capture.width);
  const int y0 = std::clamp(area.y, 0, capture.height);
  const int x1 = std::clamp(area.x + area.w, x0, capture.width);
  const int y1 = std::clamp(area.y + area.h, y0, capture.height);
  image.width = x1 - x0;
  image.height = y1 - y0;
  image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  uint8_t* out = image.rgba.data();
  // The capture's rows run from the bottom up, the picture's from the top down.
  for (int y = y1 - 1; y >= y0; --y) {
    const uint8_t* in = &capture.pixels[(static_cast<size_t>(y) * static_cast<size_t>(capture.width) +
                                         static_cast<size_t>(x0)) *
                                        channels];
    for (int x = x0; x < x1; ++x, in += channels, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      out[3] = channels == 4 ? in[3] : 255;
    }
  }
  return image;
}

}  // namespace Scenes::Popups
