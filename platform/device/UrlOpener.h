// Opening a web or store link in the system's browser or store app.
#pragma once

#include <functional>
#include <string_view>

namespace platform::device {

// Opens links. Only http, https and market links are opened, and never through a shell.
class UrlOpener {
 public:
  // Whether a link may be opened: one of the allowed schemes, and no spaces or control characters.
  static bool IsAllowed(std::string_view url);
  // Opens the link; false (logged) when it is refused or the system could not open it.
  static bool Open(std::string_view url);
  // Replaces the system call (tests); nullptr restores SDL_OpenURL.
  static void SetOpener(std::function<bool(const char* url)> opener);
};

}  // namespace platform::device
