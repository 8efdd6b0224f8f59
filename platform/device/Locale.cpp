/*
 * Picks the first usable entry from SDL's list of preferred locales, unless an override supplies
 * the answer.
 */
#include "platform/device/Locale.h"

#include <SDL.h>

#include <cctype>

namespace platform::device {
namespace {

// Two fields, because an override can also stand for a system that does not say: active with an
// empty locale makes Preferred() return nothing.
struct Override {
  bool active = false;
  std::optional<DeviceLocale> locale;
};

Override& GetOverride() {
  static Override value;
  return value;
}

// A null text, which SDL gives for a locale without a region, becomes "". The unsigned char cast
// matters because toupper is undefined for negative values.
std::string Upper(const char* text) {
  std::string out = text != nullptr ? text : "";
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<DeviceLocale> Locale::Preferred() {
  if (GetOverride().active) return GetOverride().locale;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return std::nullopt;
  std::optional<DeviceLocale> result;
  // The list ends with an entry without a language; the "C" locale says nothing about a region.
  for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
    const std::string language = l->language;
    if (language == "C" || language == "POSIX") continue;
    result = DeviceLocale{language, Upper(l->country)};
    break;
  }
  SDL_free(locales);
  return result;
}

void Locale::SetOverride(std::optional<DeviceLocale> locale) {
  GetOverride() = {true, std::move(locale)};
}

void Locale::ClearOverride() {
  GetOverride() = {};
}

}  // namespace platform::device
