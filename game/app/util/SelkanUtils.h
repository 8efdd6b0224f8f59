// Conversions the framework shares: dates as Unix seconds, ids, Base64, weeks, pivots and colours.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace Selkan {

// A colour of four bytes.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

// Static helpers of the framework.
class Utils {
 public:
  using Date = std::chrono::sys_seconds;

  // Whole seconds since 1970-01-01 00:00 UTC (fractions dropped).
  static int64_t ToUnixTimestamp(std::chrono::system_clock::time_point date);
  // 1970-01-01 00:00 UTC plus n seconds.
  static Date ParseUnixTimestamp(int64_t seconds);
  // The decimal text of ToUnixTimestamp (how stored dates are kept).
  static std::string DateToString(std::chrono::system_clock::time_point date);
  // ParseUnixTimestamp of the text as a 64-bit integer; 1970-01-01 when the text is not a number.
  static Date StringToDate(std::string_view text);

  // A new player id: Base64 of "{now}_{join date}_{random 1..999998}".
  static std::string GenerateUID();
  // Base64 of the text's bytes, and back ("" for text that is not Base64).
  static std::string Base64Encode(std::string_view text);
  static std::string Base64Decode(std::string_view text);

  // The week number of a date in the en-US calendar: weeks start on Sunday and week 1 is the one
  // holding 1 January (so the last days of December may be week 53 or 54).
  static int GetWeekOfYear(std::chrono::year_month_day date);
  // The same for a moment, taking its UTC calendar date.
  static int GetWeekOfYear(Date date);

  // Changes a node's pivot so that it stays where it was on screen.
  static void SetPivot(engine::Node& rect, engine::Vec2 pivot);
  // Destroys every child of a node, last to first.
  static void RemoveAllChildren(engine::Node& parent);

  // "RRGGBB" in capitals, alpha left out.
  static std::string ColorToHex(Color32 color);
  static std::string ColorToHex(const engine::Color& color);
  // Reads "RRGGBB" or "RRGGBBAA", with or without "#" or "0x"; alpha 1 without its two digits.
  // Digits that are not hexadecimal read as 0.
  static engine::Color HexToColor(std::string_view hex);
  // The byte form of a colour (rounded).
  static Color32 ToColor32(const engine::Color& color);
};

}  // namespace Selkan
