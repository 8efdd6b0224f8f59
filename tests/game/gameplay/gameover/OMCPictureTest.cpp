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
    engine::Rect board;    // the board on screen, pixels from the lower-left corner
    int limit;             // the capture's size limit
    int scaledW, scaledH;  // the scaled capture
    PicturePixels crop;    // the square shown
  };
  const Case cases[] = {
      // 16:9 phone (neither tablet nor tall): factor 1.1; the picture is 0.525 of the screen.
      {"normal", 1080, 1920, {55, 515, 970, 970}, 1008, 567, 1008, {14, 255, 540, 540}},
      // Tall phone, ratio 2.165: factor 1.06; the board sits higher on the taller screen.
      {"tall", 1125, 2436, {60, 900, 1000, 1000}, 1183, 546, 1183, {14, 422, 515, 515}},
      // Tablet 4:3: factor 1.46.
      {"tablet", 1536, 2048, {283, 500, 970, 970}, 1003, 752, 1003, {124, 230, 504, 504}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(OMCPicture::CaptureLimit(c.width, c.height), c.limit);
    const CapturedTexture scaled = ScreenShotHelpers::ScaleTexture(Blank(c.width, c.height), c.limit);
    EXPECT_EQ(scaled.width, c.scaledW);
    EXPECT_EQ(scaled.height, c.scaledH);
    EXPECT_EQ(OMCPicture::Crop(c.board, c.width, c.height, scaled.width, scaled.height), c.crop);
  }
}

TEST(OMCPictureTest, SquareStaysInsideThePicture) {
  // A board touching the top edge: the square moves down to stay inside.
  EXPECT_EQ(OMCPicture::Crop({500, 1000, 1000, 1000}, 2000, 2000, 1000, 1000),
            (PicturePixels{235, 470, 530, 530}));
  // A board wider than a narrow picture: the square shrinks to the picture.
  EXPECT_EQ(OMCPicture::Crop({0, 0, 1000, 1000}, 1000, 1000, 300, 400), (PicturePixels{0, 50, 300, 300}));
  // Nothing drawn, nothing cut.
  EXPECT_EQ(OMCPicture::Crop({0, 0, 100, 100}, 1000, 1000, 0, 0), PicturePixels{});
  EXPECT_EQ(OMCPicture::CaptureLimit(0, 1920), 0);
}

TEST(OMCPictureTest, CutFlipsRowsToTopFirstAndAddsOpaqueAlpha) {
  // 3 x 2 capture, rows from the bottom: each pixel's red is 10 x (row from bottom) + column.
  CapturedTexture capture = Blank(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      capture.pixels[static_cast<size_t>(y * 3 + x) * 3] = static_cast<uint8_t>(10 * y + x);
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
