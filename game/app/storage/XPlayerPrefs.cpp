/*
 * Keeps booleans as integers and dates as decimal text in the key-value store, so a key must be
 * read back with the method pair that wrote it. The readers with a default test for the key first,
 * which keeps a missing entry distinct from a stored false.
 */
#include "game/app/storage/XPlayerPrefs.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

void XPlayerPrefs::SetBool(std::string_view name, bool value) {
  engine::PlayerPrefs::SetInt(name, value ? 1 : 0);
}

bool XPlayerPrefs::GetBool(std::string_view name) {
  return engine::PlayerPrefs::GetInt(name, 0) > 0;
}

bool XPlayerPrefs::GetBool(std::string_view name, bool defaultValue) {
  if (!engine::PlayerPrefs::HasKey(name)) return defaultValue;
  return engine::PlayerPrefs::GetInt(name, 0) > 0;
}

void XPlayerPrefs::SetDate(std::string_view name, Date date) {
  engine::PlayerPrefs::SetString(name, std::to_string(date.time_since_epoch().count()));
}

XPlayerPrefs::Date XPlayerPrefs::GetDate(std::string_view name, Date defaultValue) {
  if (!engine::PlayerPrefs::HasKey(name)) return defaultValue;
  const std::string text = engine::PlayerPrefs::GetString(name);
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // Parsing stops without an error at the first non-digit, so the end check is what rejects "12x";
  // an out-of-range number is reported through the error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    engine::Log::Warning("Stored date {} is not a number of seconds; using the default", name);
    return defaultValue;
  }
  return Date(std::chrono::seconds(seconds));
}
