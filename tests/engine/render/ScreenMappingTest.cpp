// Canvas units to screen pixels and back.
#include <gtest/gtest.h>

#include "engine/render/ScreenMapping.h"

namespace engine {
namespace {

TEST(ScreenMappingTest, CanvasCentreIsTheScreenCentreAndScaleFollowsWidth) {
  // Expected results for one window size. The scale is width / 1080: 720 gives 2/3, and the canvas
  // is then 1600 / (2/3) = 2400 units high.
  struct Case {
    int w, h;
    float scale;
    Vec2 canvasSize;
    bool tall;
  };
  for (const Case& c : std::vector<Case>{{1080, 1920, 1.0f, {1080, 1920}, false},
                                         {540, 960, 0.5f, {1080, 1920}, false},
                                         {720, 1600, 2.0f / 3.0f, {1080, 2400}, true},
                                         {1080, 2160, 1.0f, {1080, 2160}, true}}) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    const ScreenMapping m = ScreenMapping::ForPixels(c.w, c.h);
    EXPECT_FLOAT_EQ(m.scale, c.scale);
    EXPECT_NEAR(m.CanvasSize().y, c.canvasSize.y, 1e-2f);
    // 1080 x 1920 and its half size are not tall; 720 x 1600 and 1080 x 2160 are.
    EXPECT_EQ(m.IsTallScreen(), c.tall);
    EXPECT_EQ(m.CanvasToScreen(Vec2{0, 0}), (Vec2{c.w / 2.0f, c.h / 2.0f}));
    // The canvas's lower-left corner is the screen's pixel origin.
    const Vec2 corner = m.CanvasToScreen(Vec2{-540, -m.CanvasSize().y / 2});
    EXPECT_NEAR(corner.x, 0, 1e-3f);
    EXPECT_NEAR(corner.y, 0, 1e-3f);
    const Vec2 back = m.ScreenToCanvas(m.CanvasToScreen(Vec2{123, -456}));
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, -456, 1e-3f);
  }
}

TEST(ScreenMappingTest, RectsMapTheirCornerAndSize) {
  const ScreenMapping m = ScreenMapping::ForPixels(540, 960);
  // The scale is 0.5 and the centre (270, 480), so x is 270 - 50 = 220 and y is 480 + 100 = 580.
  // Sizes are only halved, without the centre offset.
  EXPECT_EQ(m.CanvasToScreen(Rect{-100, 200, 50, 40}), (Rect{220, 580, 25, 20}));
  EXPECT_EQ(m.ScreenToCanvas(Rect{220, 580, 25, 20}), (Rect{-100, 200, 50, 40}));
}

TEST(ScreenMappingTest, SdlPixelsFlipToYUp) {
  const ScreenMapping m = ScreenMapping::ForPixels(540, 960);
  // The flip is height - y, so the top edge maps to 960 and not 959.
  EXPECT_EQ(m.SdlPixelToScreen(0, 0), (Vec2{0, 960}));
  EXPECT_EQ(m.SdlPixelToScreen(10, 960), (Vec2{10, 0}));
  // Sizes below one pixel are raised to 1, so the width, and the scale taken from it, can't be
  // zero.
  EXPECT_EQ(ScreenMapping::ForPixels(0, -5).pixelWidth, 1);
}

}  // namespace
}  // namespace engine
