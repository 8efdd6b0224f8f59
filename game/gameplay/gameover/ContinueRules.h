// The continue offer's rules: price, which payment the popup offers, and the board picture's crop.
#pragma once

#include "engine/core/Math.h"

// The three device classes of the board picture (by screen shape).
enum class DeviceRatioClass {
  // Height / width below 1.6: tablets.
  Wide = 0,
  // Height / width from 1.6 to below 2.0: ordinary phones.
  Standard = 1,
  // Height / width 2.0 and above: the tall-screen layout.
  Tall = 2,
};

// Rules of the continue ("OMC") popup.
struct ContinueRules {
  // Coins a continue costs.
  static constexpr int Price = 50;
  // Side of the square board picture shown in the popup.
  static constexpr float CropSide = 514;

  // The popup's payment: 0 = coins, 1 = advert (fewer coins than the price).
  static int OfferType(int coins) { return coins < Price ? 1 : 0; }
  // The device class of a screen size.
  static DeviceRatioClass ClassOf(float screenWidth, float screenHeight);
  // The capture size value: ceil(f x 515 / (width / height)), f by device class.
  static int CaptureSize(float screenWidth, float screenHeight);
  // The 514 x 514 area cut from a w x h picture (lower-left corner and size, pixels from the lower
  // left), nudged per device class so the board sits centred.
  static engine::Rect CropRect(float pictureWidth, float pictureHeight, DeviceRatioClass deviceClass);
};
