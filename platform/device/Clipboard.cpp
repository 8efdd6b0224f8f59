/*
 * Stores each text locally and also hands it to SDL when a real video driver runs; reading prefers
 * SDL's text and falls back to the local copy.
 */
#include "platform/device/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "engine/core/Log.h"

namespace platform::device {
namespace {

// Built on first use, so the clipboard also works while other static objects are being set up.
std::mutex& LocalMutex() {
  static std::mutex mutex;
  return mutex;
}
std::string& Local() {
  static std::string text;
  return text;
}

// SDL's clipboard needs a video subsystem (the dummy driver has none to offer).
bool SystemClipboardAvailable() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

}  // namespace

bool Clipboard::SetText(std::string_view text) {
  {
    std::lock_guard lock(LocalMutex());
    Local() = std::string(text);
  }
  if (!SystemClipboardAvailable()) return true;
  // SDL needs a zero-terminated string, which a string_view does not promise.
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) != 0) {
    engine::Log::Warning("Clipboard: {}", SDL_GetError());
    return false;
  }
  return true;
}

std::string Clipboard::GetText() {
  if (SystemClipboardAvailable() && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    // The caller owns the buffer SDL returns; its text has already been copied into result.
    SDL_free(text);
    return result;
  }
  std::lock_guard lock(LocalMutex());
  return Local();
}

}  // namespace platform::device
