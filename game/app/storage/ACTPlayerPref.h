// Scrambled integers kept inside the player profile as a list key, value, key, value, ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ACTHelper {

// Whoever holds the list (the player profile): hands it out and takes changes back.
class IACTPlayerPrefsOwner {
 public:
  virtual ~IACTPlayerPrefsOwner() = default;
  // The current list.
  virtual const std::vector<std::string>& ACTPlayerPrefs() const = 0;
  // Replaces the list and schedules the owner's save.
  virtual void SaveACTPlayerPrefs(std::vector<std::string> list) = 0;
};

// Reads and writes scrambled integers by key. Until an owner is set, reads give the default and
// writes are dropped.
class ACTPlayerPref {
 public:
  // Switches trace logging.
  static constexpr bool IsDebug = false;

  // Sets (or clears with nullptr) the holder of the list; the profile sets itself.
  static void SetOwner(IACTPlayerPrefsOwner* owner);
  // Stores a value under a key.
  static void SetInt(std::string_view key, int value);
  // Stores a scrambled text under a key (adding the key when new) and hands the list back.
  static void SaveValue(std::string_view key, std::string_view scrambled);
  // The value under a key, or defaultValue when the key is absent.
  static int GetInt(std::string_view key, int defaultValue = 0);
  // Whether the key is in the list (at a key position).
  static bool HasValue(std::string_view key);
  // The scrambled text under a key; "" when absent.
  static std::string GetValue(std::string_view key);

  // The same on a given list (the profile's list is one of these).
  static bool HasValue(const std::vector<std::string>& list, std::string_view key);
  static std::string GetValue(const std::vector<std::string>& list, std::string_view key);
  static void SaveValue(std::vector<std::string>& list, std::string_view key, std::string_view scrambled);
};

}  // namespace ACTHelper
