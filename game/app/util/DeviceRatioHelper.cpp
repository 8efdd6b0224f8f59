/*
 * Classifies the screen by its shape, reading the display anew on each call without a ratio, so a
 * changed size shows in the next answer. Those overloads delegate to the ones taking a ratio,
 * which hold the ranges.
 */
#include "game/app/util/DeviceRatioHelper.h"

#include "platform/device/Display.h"

float DeviceRatioHelper::Ratio() {
  const int width = platform::device::Display::PixelWidth();
  // A width of 0 yields ratio 0, which lies in none of the ranges.
  return width > 0 ? static_cast<float>(platform::device::Display::PixelHeight()) / static_cast<float>(width)
                   : 0.0f;
}

bool DeviceRatioHelper::IsIphoneXX() {
  return IsIphoneXX(Ratio());
}
bool DeviceRatioHelper::IsIpad() {
  return IsIpad(Ratio());
}
bool DeviceRatioHelper::IsIPhone() {
  return IsIPhone(Ratio());
}

float DeviceRatioHelper::DynamicValueForIOSMultiDevices(float tabletValue, float tallValue,
                                                        float otherValue) {
  return DynamicValueForIOSMultiDevices(Ratio(), tabletValue, tallValue, otherValue);
}

float DeviceRatioHelper::DynamicValueForIOSMultiDevices(float ratio, float tabletValue, float tallValue,
                                                        float otherValue) {
  // 2048 x 1536 upright gives 1.33, a tablet; 1920 x 1080 gives 1.78 and falls through to
  // otherValue.
  if (IsIpad(ratio)) return tabletValue;
  if (IsIphoneXX(ratio)) return tallValue;
  return otherValue;
}
