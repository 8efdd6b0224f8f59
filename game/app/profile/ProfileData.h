// The persisted player profile: wallet, boosters, best score, themes, flags.
#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Profile {

// Light or night colours of the current theme.
enum class EThemeColor : int32_t { Light = 0, Night = 1 };

// A wall-clock time to the second (local time where the profile says so).
using DateTime = std::chrono::sys_seconds;

// The profile record; its JSON keys are the field names, fields in this order.
struct ProfileData {
  // 0001-01-01 00:00:00, the value of a date never set.
  static constexpr DateTime ZeroDate{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

  int32_t BestScore = 0;                         // all-time best score of classic games
  int32_t Coins = 100;                           // coin balance
  bool TapFirstTimeWatchAds = true;              // kept in the record, not used
  bool NeedShowRating = true;                    // the rating request may still be shown
  bool IsFirstTimeShowRating = true;             // the rating popup has not been opened yet
  bool IsRemoveAds = false;                      // adverts switched off by a purchase
  bool IsRemoveAdsGameCenter = false;            // written by the game screen and the shop, not read
  bool IsRestoreIAP = false;                     // kept in the record, not used
  bool IsReceivedCoinsFromRemoveAd = false;      // kept in the record, not used
  DateTime TimeEndCountDownWatchAds = ZeroDate;  // kept in the record, not used
  std::string CurrentTheme;                      // id of the theme in use ("" = none, null in JSON)
  std::vector<std::string> Themes;               // owned theme ids, in the order they were added
  EThemeColor ThemeColor = EThemeColor::Light;   // light or night colours
  int32_t TutorialPlayTimes = 0;                 // times the tutorial was completed
  bool DidSignInSuccess = false;                 // the last game-services sign-in succeeded
  std::vector<std::string> ACTPlayerPrefs;       // scrambled integers: key, value, key, value, ...
  int32_t RotateCount = 0;                       // rotate boosters owned
  int32_t TotalIAP = 0;                          // sum of purchase prices, each rounded up
};

// Writes the record with its field names as keys (the enum as an integer, the date as ISO 8601).
void to_json(nlohmann::json& json, const ProfileData& profile);
// Reads the record; keys that are absent keep their initial values, values of the wrong type throw.
void from_json(const nlohmann::json& json, ProfileData& profile);

// "YYYY-MM-DDTHH:MM:SS" of a date.
std::string FormatDateTime(DateTime date);
// A date from ISO 8601 text (fractions and a zone suffix are accepted and ignored); throws
// std::invalid_argument when it is not a date.
DateTime ParseDateTime(const std::string& text);
// The device's local wall-clock time now.
DateTime LocalNow();

}  // namespace Profile
