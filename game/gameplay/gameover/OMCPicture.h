// The board picture of the continue popup: how large the screen capture is taken and which part of
// it the popup shows.
#pragma once

#include "engine/render/Image.h"
#include "game/app/util/ScreenShotHelpers.h"

namespace Scenes::Popups {

// A rectangle of whole pixels, origin at the lower-left corner of its picture.
struct PicturePixels {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const PicturePixels&) const = default;
};

// Rules of the continue popup's board picture (plain functions: tests call them without a window).
class OMCPicture {
 public:
  // Side of the shown square, in picture pixels and canvas units alike.
  static constexpr int Side = 514;

  // The size limit the capture is scaled to on a screen of this size: the board then comes out
  // about Side pixels wide whatever the screen's shape (tablets, tall phones and others differ in
  // how much of the width the board takes).
  static int CaptureLimit(int screenWidth, int screenHeight);
  // The Side x Side square of a scaled capture of w x h that holds the board, for a screen of the
  // ratio height / width. Kept inside the picture (and smaller when the picture is).
  static PicturePixels Crop(int width, int height, float screenRatio);
  // The part of a capture as an RGBA picture, rows from the top (what textures are made from).
  static engine::Image Cut(const CapturedTexture& capture, const PicturePixels& area);
};

}  // namespace Scenes::Popups
