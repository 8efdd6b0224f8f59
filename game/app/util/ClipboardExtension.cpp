/*
 * Hands the text straight to the platform clipboard without changing it.
 */
#include "game/app/util/ClipboardExtension.h"

#include "platform/device/Clipboard.h"

void ClipboardExtension::CopyToClipboard(std::string_view text) {
  platform::device::Clipboard::SetText(text);
}
