// The board picture of the continue popup: how large the screen capture is taken and which part of
// it the popup shows.
#pragma once

#include "engine/core/Math.h"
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
  // Side of the shown square in canvas units.
  static constexpr float Side = 514;
  // Room left around the board on each side, as a share of its side, so its frame shows.
  static constexpr float Margin = 0.03f;

  // The size limit the capture is scaled to on a screen of this size: the board then comes out
  // about Side pixels wide whatever the screen's shape (tablets, tall phones and others differ in
  // how much of the width the board takes).
  static int CaptureLimit(int screenWidth, int screenHeight);
  // The square of a scaled capture (picture pixels) that shows the board: centred on the board's
  // rect (screen pixels, origin lower-left), as wide as its longer side plus the frame margin,
  // moved and shrunk to stay inside the picture. Empty when the screen or picture has no size.
  static PicturePixels Crop(const engine::Rect& boardOnScreen, int screenWidth, int screenHeight,
                            int pictureWidth, int pictureHeight);
  // The part of a capture as an RGBA picture, rows from the top (what textures are made from).
  static engine::Image Cut(const CapturedTexture& capture, const PicturePixels& area);
};

}  // namespace Scenes::Popups
