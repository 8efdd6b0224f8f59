/*
 * Reads the version text remembered from the last start as a number and uses it to decide whether
 * old data must be copied to new keys and a popup flag set. needMapDataToSelkanFramework judges
 * the same stored text that checkNewVersion overwrites, so it has to be asked before
 * checkNewVersion runs.
 */
#include "game/screens/entrance/VersionCheck.h"

#include "engine/storage/PlayerPrefs.h"

#include <charconv>
#include <string>

namespace Scenes {

std::optional<int> ParseVersionNumber(std::string_view versionText) {
  std::string digits;
  for (char c : versionText) {
    if (c != '.') digits.push_back(c);
  }
  if (digits.empty()) return std::nullopt;
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Text with a tail is refused too: "2.9.0b" parses as 290 but stops at the b, short of the end.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// "3.0.0" gives 300 and is old, "3.0.1" gives 301 and is not.
bool IsOldVersion(std::optional<int> version) { return version.has_value() && *version >= 1 && *version <= 300; }

namespace {

// The default parses to 0, below the old range, so an install without a stored version is not
// migrated.
std::string storedVersion() { return engine::PlayerPrefs::GetString(VersionKeys::kCurrentVersion, "0.0.0"); }

}  // namespace

bool needMapDataToSelkanFramework() { return IsOldVersion(ParseVersionNumber(storedVersion())); }

void mapDataToSelkanFramework(std::chrono::system_clock::time_point firstLaunch) {
  using namespace VersionKeys;
  engine::PlayerPrefs::SetInt(kMatchCount, engine::PlayerPrefs::GetInt(kCompletedGameCount, 0));
  engine::PlayerPrefs::SetInt(kUpdateDatetimeData, 1);
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(firstLaunch.time_since_epoch()).count();
  engine::PlayerPrefs::SetString(kFirstOpenDate, std::to_string(seconds));
  engine::PlayerPrefs::Save();
}

void checkNewVersion(std::string_view runningVersion) {
  using namespace VersionKeys;
  const std::string stored = storedVersion();
  const std::optional<int> oldVersion = ParseVersionNumber(stored);
  bool changed = false;
  if (stored != runningVersion) {
    engine::PlayerPrefs::SetString(kCurrentVersion, runningVersion);
    changed = true;
  }
  if (IsOldVersion(oldVersion)) {
    engine::PlayerPrefs::SetInt(kNeedShowNewThemeWood, 1);
    changed = true;
  }
  if (changed) engine::PlayerPrefs::Save();
}

}  // namespace Scenes
