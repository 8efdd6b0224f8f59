/*
 * Works out the board picture in three steps: CaptureLimit gives the size the capture is scaled
 * to, Crop maps the board's place on the screen to a square of that scaled capture, and Cut copies
 * the square into an image. Positions count from the lower-left corner until Cut turns the rows
 * over.
 */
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

PicturePixels OMCPicture::Crop(const engine::Rect& boardOnScreen, int screenWidth, int screenHeight,
                               int pictureWidth, int pictureHeight) {
  if (screenWidth <= 0 || screenHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return {};
  // The capture was scaled keeping its shape, so one factor per axis maps screen to picture pixels.
  const float sx = static_cast<float>(pictureWidth) / static_cast<float>(screenWidth);
  const float sy = static_cast<float>(pictureHeight) / static_cast<float>(screenHeight);
  const engine::Vec2 centre{boardOnScreen.Center().x * sx, boardOnScreen.Center().y * sy};
  const float boardSide = std::max(boardOnScreen.w * sx, boardOnScreen.h * sy);
  // Example: a 1080 by 1920 screen captured at 540 by 960 has factors of 0.5. A board 1000 pixels
  // wide and high becomes 500, and the margins make the side 500 * 1.06 = 530. Centred at (270,
  // 480), the square starts at x = 5, y = 215.
  const int side = std::min(
      {static_cast<int>(std::lround(boardSide * (1.0f + 2.0f * Margin))), pictureWidth, pictureHeight});
  if (side <= 0) return {};
  PicturePixels area;
  area.w = side;
  area.h = side;
  const float half = static_cast<float>(side) * 0.5f;
  // side is never larger than the picture, so the upper bound is never below 0, as std::clamp
  // requires.
  area.x = std::clamp(static_cast<int>(std::lround(centre.x - half)), 0, pictureWidth - side);
  area.y = std::clamp(static_cast<int>(std::lround(centre.y - half)), 0, pictureHeight - side);
  return area;
}

engine::Image OMCPicture::Cut(const CapturedTexture& capture, const PicturePixels& area) {
  engine::Image image;
  const size_t channels = static_cast<size_t>(capture.channels);
  // Negative sizes count as zero here, since the cast to size_t would turn them into huge numbers.
  const size_t expected = static_cast<size_t>(std::max(capture.width, 0)) *
                          static_cast<size_t>(std::max(capture.height, 0)) * channels;
  if (capture.Empty() || (channels != 3 && channels != 4) || capture.pixels.size() < expected) return image;
  // The area is trimmed to the capture. The far edges are clamped from x0 and y0 upwards, so width
  // and height cannot become negative.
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
    const uint8_t* in =
        &capture
             .pixels[(static_cast<size_t>(y) * static_cast<size_t>(capture.width) + static_cast<size_t>(x0)) *
                     channels];
    for (int x = x0; x < x1; ++x, in += channels, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      // Three channels carry no alpha, so those pixels become opaque.
      out[3] = channels == 4 ? in[3] : 255;
    }
  }
  return image;
}

}  // namespace Scenes::Popups
