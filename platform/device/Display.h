// The screen: its size in pixels (the host reports it) and its density.
#pragma once

namespace platform::device {

// Screen facts the layout helpers and the ads SDK ask for.
class Display {
 public:
  // The host reports the output size in pixels whenever it changes.
  static void SetPixelSize(int width, int height);
  // Width and height in pixels (1080 x 1920 until the host reports one).
  static int PixelWidth();
  static int PixelHeight();
  // Pixels per density-independent pixel (160 dpi); 1 when the system does not say.
  static float Density();
  // Replaces the measured density (tests, hosts that know better).
  static void SetDensity(float density);
};

}  // namespace platform::device
