// The device services the screens use (toast, clipboard, opening a store page or link, a native
// message box). The phone's native helpers are not part of the build yet: the toast is our own
// overlay, and the other calls are recorded (and logged) so that tests and the state dump can see
// them, but reach no system service.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UI::Device {

// Shows a native-style toast.
void ShowToast(std::string_view message);
// Puts a text on the system clipboard.
void CopyToClipboard(std::string_view text);
// Opens an address (a store page "market://details?id=..." or a web link).
void OpenURL(std::string_view url);
// Shows a native message box; nothing is shown on this platform.
void ShowMessage(std::string_view title, std::string_view message, std::string_view button);

// What the calls above recorded in this run.
const std::string& Clipboard();
const std::vector<std::string>& OpenedUrls();
// Forgets the records (tests).
void ResetForTests();

}  // namespace UI::Device
