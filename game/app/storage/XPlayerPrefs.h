// Booleans and dates in the stored settings.
#pragma once

#include <chrono>
#include <string_view>

// Stores booleans as 1 / 0 and dates as decimal Unix seconds in engine::PlayerPrefs.
class XPlayerPrefs {
 public:
  // A point in time to the second, UTC.
  using Date = std::chrono::sys_seconds;

  // Stores 1 for true and 0 for false.
  static void SetBool(std::string_view name, bool value);
  // The stored integer (0 when absent) > 0.
  static bool GetBool(std::string_view name);
  // The stored integer > 0 when the key exists, else defaultValue.
  static bool GetBool(std::string_view name, bool defaultValue);
  // Stores the date as the text of its Unix seconds.
  static void SetDate(std::string_view name, Date date);
  // The stored date when the key exists and holds a whole number, else defaultValue.
  static Date GetDate(std::string_view name, Date defaultValue);
};
