// What the entrance does with the version seen at the last start: the migration of an old
// install's data into the framework's keys and the remembering of the running version.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Scenes {

// Stored-setting keys the version check and the migration read and write.
namespace VersionKeys {
inline constexpr const char* kCurrentVersion = "current_version";
inline constexpr const char* kNeedShowNewThemeWood = "need_show_new_theme_wood";
inline constexpr const char* kMatchCount = "MATCH_COUNT";
inline constexpr const char* kUpdateDatetimeData = "UPDATE_DATETIME_DATA";
inline constexpr const char* kFirstOpenDate = "FIRST_OPEN_DATE_APPSFLYER";
inline constexpr const char* kCompletedGameCount = "completed_game_count";
}  // namespace VersionKeys

// The version text with every "." removed, read as a decimal 32-bit integer ("2.9.0" -> 290);
// nothing when the rest is not a plain decimal number that fits.
std::optional<int> ParseVersionNumber(std::string_view versionText);

// Whether a stored version number belongs to the old versions whose data must be migrated (1..300).
bool IsOldVersion(std::optional<int> version);

// Whether the install's data predates the framework's keys (read from "current_version").
bool needMapDataToSelkanFramework();

// Copies the games-played count and the first-launch time into the framework's keys and saves.
void mapDataToSelkanFramework(std::chrono::system_clock::time_point firstLaunch);

// Stores the running version when it differs from the stored one, and after an old version
// sets the one-shot flag of the new-theme popup; saves when anything changed.
void checkNewVersion(std::string_view runningVersion);

}  // namespace Scenes
