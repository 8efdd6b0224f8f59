// Screen-shape tests by the ratio height / width.
#pragma once

// Which kind of screen the game runs on, judged by its shape.
class DeviceRatioHelper {
 public:
  // Height / width of the current screen (from the display the host reports).
  static float Ratio();
  // Tall phone screens: 2.0 < ratio < 2.2.
  static bool IsIphoneXX();
  static bool IsIphoneXX(float ratio) { return ratio > 2.0f && ratio < 2.2f; }
  // Tablets: 1.3 < ratio < 1.4.
  static bool IsIpad();
  static bool IsIpad(float ratio) { return ratio > 1.3f && ratio < 1.4f; }
  // Classic phones: 1.7 < ratio < 1.8.
  static bool IsIPhone();
  static bool IsIPhone(float ratio) { return ratio > 1.7f && ratio < 1.8f; }
  // The first value on a tablet, else the second on a tall screen, else the third.
  static float DynamicValueForIOSMultiDevices(float tabletValue, float tallValue, float otherValue);
  static float DynamicValueForIOSMultiDevices(float ratio, float tabletValue, float tallValue,
                                              float otherValue);
};
