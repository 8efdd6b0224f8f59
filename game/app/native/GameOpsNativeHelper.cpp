/*
 * Answers region, advertising and screen questions from the platform's device layer, adding
 * fallbacks so callers get a usable value. The country name builds on the country code, and both
 * screen sizes build on the density. The advertising request is the one asynchronous path, and its
 * answer passes through IsLimited.
 */
#include "game/app/native/GameOpsNativeHelper.h"

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "game/app/native/CountryNames.h"
#include "platform/device/AdvertisingId.h"
#include "platform/device/Display.h"
#include "platform/device/Locale.h"

namespace Selkan::GameOps {

std::string NativeHelper::GetCountryCode() {
  const auto locale = platform::device::Locale::Preferred();
  // Covers both a missing locale and a locale without a region, so the result is never empty.
  if (!locale || locale->country.empty()) return "US";
  return locale->country;
}

std::string NativeHelper::GetCountry() {
  const std::string code = GetCountryCode();
  const std::string_view name = CountryNames::EnglishName(code);
  return name.empty() ? code : std::string(name);
}

bool NativeHelper::IsLimited(const std::string& id, bool trackingEnabled, const std::string& error) {
  // Any doubt counts as limited: an empty id gives true even with tracking enabled and no error.
  return !(trackingEnabled && error.empty() && !id.empty());
}

void NativeHelper::RequestIsLimitedAdTracking(std::function<void(bool limited)> callback) {
  platform::device::AdvertisingId::RequestAsync(
      engine::Application::PersistentDataPath(),
      [callback = std::move(callback)](const platform::device::AdvertisingInfo& info) {
        // An error forces this to false, whatever the limit flag says.
        const bool trackingEnabled = info.error.empty() && !info.limitAdTracking;
        engine::Log::Info("advertisingId: {} - trackingEnabled: {} - error: {}", info.id, trackingEnabled,
                          info.error);
        if (callback) callback(IsLimited(info.id, trackingEnabled, info.error));
      });
}

float NativeHelper::GetDeviceNativeScale() {
  return platform::device::Display::Density();
}

float NativeHelper::GetDeviceScreenSizeHorizontal() {
  // A width of 1080 pixels at density 3 gives 360 units.
  return static_cast<float>(platform::device::Display::PixelWidth()) / GetDeviceNativeScale();
}

float NativeHelper::GetDeviceScreenSizeVertical() {
  return static_cast<float>(platform::device::Display::PixelHeight()) / GetDeviceNativeScale();
}

}  // namespace Selkan::GameOps
