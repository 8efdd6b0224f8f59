/*
 * Checks a link's scheme and characters before handing it to a replaceable opener or to
 * SDL_OpenURL.
 */
#include "platform/device/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace platform::device {
namespace {

std::function<bool(const char*)>& Opener() {
  static std::function<bool(const char*)> opener;
  return opener;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  // Lower-cased first, so "HTTPS" matches too.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  const std::string_view rest = url.substr(colon + 1);
  if (scheme != "market" && rest.substr(0, 2) != "//") return false;
  if (rest.size() <= (scheme == "market" ? 0u : 2u)) return false;
  // The bytes are compared as unsigned, so those from 0x80 up, as in UTF-8 text, pass instead of
  // counting as negative and being refused.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    engine::Log::Warning("Open URL refused: not an http, https or market link");
    return false;
  }
  // Both the opener and SDL take a zero-terminated string.
  const std::string copy(url);
  if (Opener()) return Opener()(copy.c_str());
  if (SDL_OpenURL(copy.c_str()) != 0) {
    engine::Log::Warning("Open URL failed: {}", SDL_GetError());
    return false;
  }
  return true;
}

void UrlOpener::SetOpener(std::function<bool(const char*)> opener) {
  Opener() = std::move(opener);
}

}  // namespace platform::device
