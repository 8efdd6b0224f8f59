#include "game/screens/popups/DeviceCalls.h"

#include "engine/core/Log.h"
#include "engine/host/DumpRegistry.h"
#include "engine/host/HostOptions.h"
#include "game/app/native/NativeHelper.h"
#include "game/app/util/ClipboardExtension.h"
#include "game/screens/popups/Toast.h"
#include "platform/device/UrlOpener.h"

namespace UI::Device {
namespace {

std::string g_clipboard;
std::vector<std::string> g_urls;

// The "device" section of the state dump, registered on the first recorded call.
void registerDump() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::DumpRegistry::Register("device", [] { return nlohmann::json{{"clipboard", g_clipboard}, {"opened_urls", g_urls}}; });
}

}  // namespace

void ShowToast(std::string_view message) {
  Toast::Install();
  Util::NativeHelper::ShowToast(message);
}

void CopyToClipboard(std::string_view text) {
  registerDump();
  g_clipboard = std::string(text);
  ClipboardExtension::CopyToClipboard(text);
}

void OpenURL(std::string_view url) {
  registerDump();
  g_urls.emplace_back(url);
  // A headless run (scripts) must not start the desktop's browser or store: the record is what it
  // checks. Links of other schemes are refused (and logged) by the opener.
  if (engine::CurrentHostOptions().headless && platform::device::UrlOpener::IsAllowed(url)) {
    engine::Log::Info("Open URL {} (not opened in a headless run)", url);
    return;
  }
  platform::device::UrlOpener::Open(url);
}

void ShowMessage(std::string_view title, std::string_view message, std::string_view button) {
  Util::NativeHelper::ShowMessage(title, message, button);
}

const std::string& Clipboard() { return g_clipboard; }

const std::vector<std::string>& OpenedUrls() { return g_urls; }

void ResetForTests() {
  g_clipboard.clear();
  g_urls.clear();
}

}  // namespace UI::Device
