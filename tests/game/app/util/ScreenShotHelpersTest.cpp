// Scaling captures down by bilinear sampling.
#include <gtest/gtest.h>

#include "game/app/util/ScreenShotHelpers.h"

namespace {

CapturedTexture Gray(int w, int h, int channels = 3) {
  CapturedTexture t;
  t.width = w;
  t.height = h;
  t.channels = channels;
  t.pixels.assign(static_cast<size_t>(w * h * channels), 0);
  return t;
}

TEST(ScreenShotHelpersTest, SizesKeepTheShape) {
  struct Case {
    int w, h, limit, ew, eh;
  };
  const Case cases[] = {
      {1080, 1920, 515, 289, 515}, {1920, 1080, 515, 515, 289},
      {800, 800, 100, 100, 100},   {300, 200, 400, 300, 200} /* within the limit */,
      {300, 200, 0, 300, 200},     {1, 2000, 500, 1, 2000} /* a side of 0 keeps the picture */};
  for (const auto& c : cases) {
    const CapturedTexture out = ScreenShotHelpers::ScaleTexture(Gray(c.w, c.h), c.limit);
    EXPECT_EQ(out.width, c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(out.height, c.eh) << c.w << "x" << c.h;
  }
}

TEST(ScreenShotHelpersTest, SamplesBilinearlyAndKeepsTheFormat) {
  // 4 x 4, one channel... of four: red rises by column (0, 60, 120, 180), green by row.
  CapturedTexture src = Gray(4, 4, 4);
  src.mipmaps = true;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = &src.pixels[static_cast<size_t>((y * 4 + x) * 4)];
      p[0] = static_cast<uint8_t>(60 * x);
      p[1] = static_cast<uint8_t>(40 * y);
      p[3] = 255;
    }
  }
  const CapturedTexture out = ScreenShotHelpers::ScaleTexture(src, 2);
  ASSERT_EQ(out.width, 2);
  ASSERT_EQ(out.channels, 4);
  EXPECT_TRUE(out.mipmaps);
  // Pixel (0, 0) samples u = v = 0: clamped to the first pixel centre.
  EXPECT_EQ(out.pixels[0], 0);
  EXPECT_EQ(out.pixels[1], 0);
  // Pixel (1, 1) samples u = v = 0.5: half way between pixels 1 and 2 on both axes.
  const uint8_t* p = &out.pixels[(1 * 2 + 1) * 4];
  EXPECT_EQ(p[0], 90);
  EXPECT_EQ(p[1], 60);
  EXPECT_EQ(p[3], 255);
}

}  // namespace
