/*
 * Sorts screens by height over width into three classes and uses the class to size a capture and
 * to place a square crop in it.
 */
#include "game/gameplay/gameover/ContinueRules.h"

#include <array>
#include <cmath>

namespace {
// Capture factor, crop offsets a and b, per device class (Wide, Standard, Tall).
constexpr std::array<float, 3> CaptureFactor = {1.46f, 1.06f, 1.1f};
constexpr std::array<float, 3> CropOffsetX = {-2, -1, -2};
constexpr std::array<float, 3> CropOffsetY = {2, -9, 3};
}  // namespace

// A width of zero falls back to 1.78, which is Standard.
DeviceRatioClass ContinueRules::ClassOf(float screenWidth, float screenHeight) {
  const float ratio = screenWidth > 0 ? screenHeight / screenWidth : 1.78f;
  if (ratio >= 2.0f) return DeviceRatioClass::Tall;
  if (ratio < 1.6f) return DeviceRatioClass::Wide;
  return DeviceRatioClass::Standard;
}

// A 1080 by 1920 screen is Standard with aspect 0.5625, so 1.06 * 515 / 0.5625 = 970.5 becomes
// 971.
int ContinueRules::CaptureSize(float screenWidth, float screenHeight) {
  const auto index = static_cast<size_t>(ClassOf(screenWidth, screenHeight));
  const float aspect = screenHeight > 0 ? screenWidth / screenHeight : 1.0f;
  return static_cast<int>(std::ceil(CaptureFactor[index] * 515.0f / aspect));
}

engine::Rect ContinueRules::CropRect(float pictureWidth, float pictureHeight, DeviceRatioClass deviceClass) {
  // The enum value is the table index, so the tables must keep the enum's order.
  const auto index = static_cast<size_t>(deviceClass);
  return {CropOffsetX[index] + (pictureWidth - CropSide) * 0.5f,
          CropOffsetY[index] + (pictureHeight - CropSide) * 0.58f, CropSide, CropSide};
}
