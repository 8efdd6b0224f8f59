// The device services the screens use (toast, clipboard, opening a store page or link, a native
// message box), reached through the game's native helpers and the device stand-ins. Each call is
// also recorded, so that tests and the "device" section of the state dump can check it in runs
// where the system service itself does nothing visible (headless, no clipboard, no browser).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UI::Device {

// Shows a toast through the native helpers; the toast overlay draws it.
void ShowToast(std::string_view message);
// Puts a text on the system clipboard.
void CopyToClipboard(std::string_view text);
// Opens an address (a store page "market://details?id=..." or a web link). Only http, https and
// market links are opened; headless runs record the address and open nothing.
void OpenURL(std::string_view url);
// Shows a native message box; nothing is shown on this platform.
void ShowMessage(std::string_view title, std::string_view message, std::string_view button);

// What the calls above recorded in this run.
const std::string& Clipboard();
const std::vector<std::string>& OpenedUrls();
// Forgets the records (tests).
void ResetForTests();

}  // namespace UI::Device
