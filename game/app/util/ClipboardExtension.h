// Copying a text to the system clipboard.
#pragma once

#include <string_view>

// The clipboard as the game uses it.
class ClipboardExtension {
 public:
  // Puts the text on the clipboard.
  static void CopyToClipboard(std::string_view text);
};
