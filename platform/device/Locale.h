// The device's preferred locale (language and region).
#pragma once

#include <optional>
#include <string>

namespace platform::device {

// A locale: ISO 639 language ("en") and ISO 3166 region ("US", may be empty).
struct DeviceLocale {
  std::string language;
  std::string country;
};

// Reads the user's preferred locale from the system.
class Locale {
 public:
  // The first preferred locale, or nothing when the system does not say.
  static std::optional<DeviceLocale> Preferred();
  // Replaces the system's answer (tests); nothing restores the system.
  static void SetOverride(std::optional<DeviceLocale> locale);
  static void ClearOverride();
};

}  // namespace platform::device
