/*
 * Wraps toasts, sharing and the player's country for the game. The country flow checks the stored
 * name first and otherwise asks the injected lookup, then saves the answer and passes the name to
 * the injected property sink. Both hooks start empty, so they need to be set before
 * FindCountryByApi for it to have full effect.
 */
#include "game/app/native/NativeHelper.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Share.h"
#include "platform/device/Toast.h"

namespace Util {
namespace {

// A function-local static is built on first use, so the hook can be set from any start-up code
// regardless of initialisation order.
NativeHelper::CountryLookup& Lookup() {
  static NativeHelper::CountryLookup lookup;
  return lookup;
}
NativeHelper::UserPropertySink& PropertySink() {
  static NativeHelper::UserPropertySink sink;
  return sink;
}

void SetCountryProperty(const std::string& name) {
  // Without a sink the value is dropped, not held for a sink set later.
  if (PropertySink()) PropertySink()("Country", name);
}

bool IsBlank(std::string_view text) {
  // An empty text also yields npos, so "" and " \t" are both blank while " a" is not.
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void NativeHelper::ShowToast(std::string_view text) {
  platform::device::ToastService::Show(text, 2.0f);
}

void NativeHelper::ShowMessage(std::string_view title, std::string_view message,
                               std::string_view /*button*/) {
  engine::Log::Debug("Message box not shown on this platform: {} - {}", title, message);
}

std::string NativeHelper::StorePageUrl() {
  return std::string("https://play.google.com/store/apps/details?id=") + MOSARO_APP_ID;
}

void NativeHelper::ShareGameWithText(std::string_view text) {
  platform::device::Share::ShareText("Mosaro", text, StorePageUrl());
}

void NativeHelper::FindCountryByApi() {
  const std::string stored = GetCountry();
  // Only the name decides: a stored code without a name still leads to a lookup.
  if (!IsBlank(stored)) {
    SetCountryProperty(stored);
    return;
  }
  if (!Lookup()) {
    engine::Log::Debug("Country lookup: no lookup service");
    return;
  }
  // The callback captures nothing, so it may run long after this call has returned.
  Lookup()([](std::optional<CountryAnswer> answer) {
    if (!answer) {
      engine::Log::Debug("Country lookup failed");
      return;
    }
    engine::PlayerPrefs::SetString(kCountryCodeKey, answer->countryCode);
    engine::PlayerPrefs::SetString(kCountryNameKey, answer->countryName);
    engine::PlayerPrefs::Save();
    SetCountryProperty(answer->countryName);
  });
}

std::string NativeHelper::GetCountryCode() {
  // Reads only what a lookup stored; the device locale plays no part, and there is no default
  // region.
  return engine::PlayerPrefs::GetString(kCountryCodeKey, "");
}

std::string NativeHelper::GetCountry() {
  return engine::PlayerPrefs::GetString(kCountryNameKey, "");
}

void NativeHelper::SetCountryLookup(CountryLookup lookup) {
  Lookup() = std::move(lookup);
}

void NativeHelper::SetUserPropertySink(UserPropertySink sink) {
  PropertySink() = std::move(sink);
}

void NativeHelper::Authenticate() {}
long long NativeHelper::GetScore() {
  return 0;
}
void NativeHelper::SendScore(long long /*score*/) {}
void NativeHelper::ShowLeaderboard() {}
bool NativeHelper::IsSignedIn() {
  return false;
}

}  // namespace Util
