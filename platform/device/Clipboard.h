// The system clipboard: SDL's when a video driver runs, a process-local one otherwise (headless).
#pragma once

#include <string>
#include <string_view>

namespace platform::device {

// Text on the clipboard.
class Clipboard {
 public:
  // Puts text on the clipboard. Returns false when the system clipboard refused it (the local
  // copy still holds it).
  static bool SetText(std::string_view text);
  // The clipboard's text ("" when empty).
  static std::string GetText();
};

}  // namespace platform::device
