/*
 * Converts calendar dates to UTC time points. DayAfterConfigDate checks the text before Digits
 * reads its parts, and falls back to a fixed day instead of reporting an error.
 */
#include "game/monetization/config/ConfigDate.h"

#include <algorithm>
#include <cctype>

namespace Util {
namespace {

// Expects digits only and does not check: "0412" gives 412.
int Digits(std::string_view text) {
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::chrono::sys_seconds UtcMidnight(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  return sys_seconds(
      sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day))));
}

std::chrono::sys_seconds DayAfterConfigDate(std::string_view text) {
  using namespace std::chrono;
  const bool allDigits = text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
                           // The cast matters because isdigit is undefined for negative char
                           // values.
                           return std::isdigit(static_cast<unsigned char>(c)) != 0;
                         });
  sys_days day = sys_days(1970y / January / 1);
  if (allDigits) {
    const year_month_day parsed(year(Digits(text.substr(0, 4))),
                                month(static_cast<unsigned>(Digits(text.substr(4, 2)))),
                                std::chrono::day(static_cast<unsigned>(Digits(text.substr(6, 2)))));
    // ok() turns away days such as "20240230".
    if (parsed.ok() && parsed.year() >= year(1)) day = sys_days(parsed);
  }
  // "20240229" gives 2024-03-01 00:00 UTC.
  return sys_seconds(day + days(1));
}

}  // namespace Util
