/*
 * Joins body and link with a space, copies the result to the clipboard and shows a toast; the
 * subject goes only to the log.
 */
#include "platform/device/Share.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Toast.h"

namespace platform::device {

void Share::ShareText(std::string_view subject, std::string_view body, std::string_view link) {
  std::string text(body);
  if (!link.empty()) {
    // An empty body gives the link alone, without a leading space.
    if (!text.empty()) text += ' ';
    text += link;
  }
  engine::Log::Info("Share \"{}\": {}", subject, text);
  Clipboard::SetText(text);
  ToastService::Show(kCopiedText);
}

}  // namespace platform::device
