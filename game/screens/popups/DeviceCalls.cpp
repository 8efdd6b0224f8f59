#include "game/screens/popups/DeviceCalls.h"

#include "engine/core/Log.h"
#include "engine/host/DumpRegistry.h"
#include "game/screens/popups/Toast.h"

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

void ShowToast(std::string_view message) { Toast::Show(message); }

void CopyToClipboard(std::string_view text) {
  registerDump();
  g_clipboard = std::string(text);
  engine::Log::Info("Clipboard: {}", g_clipboard);
}

void OpenURL(std::string_view url) {
  registerDump();
  g_urls.emplace_back(url);
  engine::Log::Info("Open URL: {}", url);
}

void ShowMessage(std::string_view title, std::string_view, std::string_view) {
  engine::Log::Info("Native message \"{}\" is not shown on this platform", title);
}

const std::string& Clipboard() { return g_clipboard; }

const std::vector<std::string>& OpenedUrls() { return g_urls; }

void ResetForTests() {
  g_clipboard.clear();
  g_urls.clear();
}

}  // namespace UI::Device
