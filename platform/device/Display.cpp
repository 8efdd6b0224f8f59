/*
 * Holds the reported screen size and takes the density from the override, SDL's reading for the
 * first display or 1, in that order.
 */
#include "platform/device/Display.h"

#include <SDL.h>

#include <atomic>

namespace platform::device {
namespace {

std::atomic<int> width{1080};
std::atomic<int> height{1920};
std::atomic<float> densityOverride{0.0f};

}  // namespace

void Display::SetPixelSize(int w, int h) {
  if (w <= 0 || h <= 0) return;
  width = w;
  height = h;
}

int Display::PixelWidth() {
  return width;
}
int Display::PixelHeight() {
  return height;
}

float Display::Density() {
  if (densityOverride > 0.0f) return densityOverride;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    float dpi = 0.0f;
    // For example, 320 dpi gives a density of 2.
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) return dpi / 160.0f;
  }
  return 1.0f;
}

void Display::SetDensity(float density) {
  // Zero or less brings the measured density back.
  densityOverride = density;
}

}  // namespace platform::device
