// Sharing a text. The desktop has no share sheet: the text and link go to the clipboard and a
// toast says so.
#pragma once

#include <string_view>

namespace platform::device {

// The share sheet stand-in.
class Share {
 public:
  // The toast shown after sharing.
  static constexpr std::string_view kCopiedText = "Copied to clipboard";
  // Shares a plain text with a link (subject as a phone's share sheet would show it).
  static void ShareText(std::string_view subject, std::string_view body, std::string_view link);
};

}  // namespace platform::device
