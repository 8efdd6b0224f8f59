// Dates written in remote settings as "yyyyMMdd" texts.
#pragma once

#include <chrono>
#include <string_view>

namespace Util {

// A day written as exactly eight digits "yyyyMMdd" (a real calendar day, year 0001 to 9999) becomes
// 00:00 UTC of the day after it, so an end date names the last whole day that still counts. Any
// other text counts as 1970-01-01, giving 1970-01-02 00:00 UTC.
std::chrono::sys_seconds DayAfterConfigDate(std::string_view text);

// 00:00 UTC of a calendar day (for fixed dates in code and tests).
std::chrono::sys_seconds UtcMidnight(int year, unsigned month, unsigned day);

}  // namespace Util
