// The continue popup's board picture: capture size, the square cut from it, and the cut's pixels.
#include <gtest/gtest.h>

#include "game/app/util/ScreenShotHelpers.h"
#include "game/gameplay/gameover/OMCPicture.h"

namespace {

using Scenes::Popups::OMCPicture;
using Scenes::Popups::PicturePixels;

// A capture of the given size with every byte zero.
CapturedTexture Blank(int width, int height) {
  CapturedTexture t;
  t.width = width;
  t.height = height;
  t.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
  return t;
}

TEST(OMCPictureTest, CaptureSizeAndBoardSquareByScreenShape) {
  struct Case {
    const char* screen;
    int width, height;
    int limit;              // the capture's size limit
    int scaledW, scaledH;   // the scaled capture
    PicturePixels crop;     // the square shown
  };
  const Case cases[] = {
      // 16:9 phone (neither tablet nor tall): factor 1.1, offsets (-2, 3).
      {"normal", 1080, 1920, 1008, 567, 1008, {24, 289, 514, 514}},
      // Tall phone, ratio 2.165: factor 1.06, offsets (-1, -9).
      {"tall", 1125, 2436, 1183, 546, 1183, {15, 379, 514, 514}},
      // Tablet 4:3: factor 1.46, offsets (-2, 2).
      {"tablet", 1536, 2048, 1003, 752, 1003, {117, 285, 514, 514}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(OMCPicture::CaptureLimit(c.width, c.height), c.limit);
    const CapturedTexture scaled = ScreenShotHelpers::ScaleTexture(Blank(c.width, c.height), c.limit);
    EXPECT_EQ(scaled.width, c.scaledW);
    EXPECT_EQ(scaled.height, c.scaledH);
    const float ratio = static_cast<float>(c.height) / static_cast<float>(c.width);
    EXPECT_EQ(OMCPicture::Crop(scaled.width, scaled.height, ratio), c.crop);
  }
}

TEST(OMCPictureTest, SquareStaysInsideSmallOrOddPictures) {
  // A picture smaller than the square is shown whole.
  EXPECT_EQ(OMCPicture::Crop(300, 400, 1.78f), (PicturePixels{0, 0, 300, 400}));
  // Offsets that would reach past the lower-left corner are held at the edge.
  EXPECT_EQ(OMCPicture::Crop(514, 514, 2.1f), (PicturePixels{0, 0, 514, 514}));
  EXPECT_EQ(OMCPicture::CaptureLimit(0, 1920), 0);
}

TEST(OMCPictureTest, CutFlipsRowsToTopFirstAndAddsOpaqueAlpha) {
  // 3 x 2 capture, rows from the bottom: each pixel's red is 10 x (row from bottom) + column.
  CapturedTexture capture = Blank(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) capture.pixels[static_cast<size_t>(y * 3 + x) * 3] = static_cast<uint8_t>(10 * y + x);
  const engine::Image cut = OMCPicture::Cut(capture, {1, 0, 2, 2});
  ASSERT_EQ(cut.width, 2);
  ASSERT_EQ(cut.height, 2);
  // Stored top row first: the capture's upper row (y = 1) comes first.
  EXPECT_EQ(cut.AtTopDown(0, 0), (engine::Image::Pixel{11, 0, 0, 255}));
  EXPECT_EQ(cut.AtTopDown(1, 0), (engine::Image::Pixel{12, 0, 0, 255}));
  EXPECT_EQ(cut.AtTopDown(0, 1), (engine::Image::Pixel{1, 0, 0, 255}));
  // An area reaching outside is cut to the picture; a damaged capture gives nothing.
  EXPECT_EQ(OMCPicture::Cut(capture, {2, 1, 5, 5}).width, 1);
  capture.pixels.resize(4);
  EXPECT_TRUE(OMCPicture::Cut(capture, {0, 0, 2, 2}).Empty());
}

}  // namespace
