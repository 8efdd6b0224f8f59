/*
 * Converts the profile record to and from JSON, and its date to and from text. Writing goes
 * through FormatDateTime and reading through ParseDateTime, so the two must agree on the
 * 19-character form. Bad values throw instead of being repaired, and the fields read before the
 * throw stay changed in the target.
 */
#include "game/app/profile/ProfileData.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/app/storage/JsonService.h"

namespace Profile {
using nlohmann::json;
using namespace std::chrono;

std::string FormatDateTime(DateTime date) {
  // Rounding down, not towards zero, keeps the time of day positive for dates before 1970. For
  // example, -3600 s gives day -1 and a remainder of 82800 s, which is 23:00:00 on 1969-12-31.
  const sys_days day = floor<days>(date);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> time{date - day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime ParseDateTime(const std::string& text) {
  int y = 0;
  unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
  int used = 0;
  // Six fields must match and end exactly at character 19, which forces full-width numbers:
  // "2024-1-05T10:00:00" matches all six but ends at 18 and is refused. Text after the seconds is
  // not looked at.
  if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
      used != 19) {
    throw std::invalid_argument("not an ISO 8601 date");
  }
  const year_month_day ymd{year{y}, month{mo}, day{d}};
  // ok() rejects days the calendar lacks, such as 2023-02-29; it knows nothing of the time, so
  // that is checked separately. A leap second of 60 is refused.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) throw std::invalid_argument("not a valid date");
  return sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The zone's offset is added to the UTC time: at UTC+2 it is 7200 s, so 10:00 UTC becomes 12:00.
  // The result must not be compared with real UTC times.
  localtime_r(&now, &local);
  // The local wall time expressed on the same scale as UTC (no zone attached).
  return floor<seconds>(system_clock::from_time_t(now)) + seconds{local.tm_gmtoff};
}

void to_json(json& out, const ProfileData& p) {
  out = json{
      {"BestScore", p.BestScore},
      {"Coins", p.Coins},
      {"TapFirstTimeWatchAds", p.TapFirstTimeWatchAds},
      {"NeedShowRating", p.NeedShowRating},
      {"IsFirstTimeShowRating", p.IsFirstTimeShowRating},
      {"IsRemoveAds", p.IsRemoveAds},
      {"IsRemoveAdsGameCenter", p.IsRemoveAdsGameCenter},
      {"IsRestoreIAP", p.IsRestoreIAP},
      {"IsReceivedCoinsFromRemoveAd", p.IsReceivedCoinsFromRemoveAd},
      {"TimeEndCountDownWatchAds", FormatDateTime(p.TimeEndCountDownWatchAds)},
      {"CurrentTheme", p.CurrentTheme.empty() ? json(nullptr) : json(p.CurrentTheme)},
      {"Themes", p.Themes},
      {"ThemeColor", static_cast<int32_t>(p.ThemeColor)},
      {"TutorialPlayTimes", p.TutorialPlayTimes},
      {"DidSignInSuccess", p.DidSignInSuccess},
      {"ACTPlayerPrefs", p.ACTPlayerPrefs},
      {"RotateCount", p.RotateCount},
      {"TotalIAP", p.TotalIAP},
  };
}

// An absent key leaves the field as the caller set it, so defaults must be in place before the
// call.
void from_json(const json& in, ProfileData& p) {
  using ZUserData::ReadField;
  ReadField(in, "BestScore", p.BestScore);
  ReadField(in, "Coins", p.Coins);
  ReadField(in, "TapFirstTimeWatchAds", p.TapFirstTimeWatchAds);
  ReadField(in, "NeedShowRating", p.NeedShowRating);
  ReadField(in, "IsFirstTimeShowRating", p.IsFirstTimeShowRating);
  ReadField(in, "IsRemoveAds", p.IsRemoveAds);
  ReadField(in, "IsRemoveAdsGameCenter", p.IsRemoveAdsGameCenter);
  ReadField(in, "IsRestoreIAP", p.IsRestoreIAP);
  ReadField(in, "IsReceivedCoinsFromRemoveAd", p.IsReceivedCoinsFromRemoveAd);
  if (const auto it = in.find("TimeEndCountDownWatchAds"); it != in.end()) {
    p.TimeEndCountDownWatchAds = ParseDateTime(it->get<std::string>());
  }
  if (const auto it = in.find("CurrentTheme"); it != in.end()) {
    // Mirrors to_json, which writes an empty id as null.
    p.CurrentTheme = it->is_null() ? std::string() : it->get<std::string>();
  }
  ReadField(in, "Themes", p.Themes);
  if (const auto it = in.find("ThemeColor"); it != in.end()) {
    const int32_t color = it->get<int32_t>();
    // Checked before the cast, since a number such as 2 would otherwise become an enum value with
    // no name.
    if (color != 0 && color != 1) throw std::invalid_argument("unknown theme colour");
    p.ThemeColor = static_cast<EThemeColor>(color);
  }
  ReadField(in, "TutorialPlayTimes", p.TutorialPlayTimes);
  ReadField(in, "DidSignInSuccess", p.DidSignInSuccess);
  ReadField(in, "ACTPlayerPrefs", p.ACTPlayerPrefs);
  ReadField(in, "RotateCount", p.RotateCount);
  ReadField(in, "TotalIAP", p.TotalIAP);
}

}  // namespace Profile
