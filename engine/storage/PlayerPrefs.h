// The key-value store of stored settings: ints, floats and strings by key.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One store of settings backed by a JSON file. Values are visible at once and durable only after
// Save(). An unreadable file is kept aside as "<file>.corrupt" and the store starts empty.
class KeyValueStore {
 public:
  // One stored value; a key holds one type at a time.
  using Value = std::variant<int, float, std::string>;

  // An empty store that is not bound to a file (Save does nothing).
  KeyValueStore() = default;
  // A store bound to a file, loaded from it when it exists.
  explicit KeyValueStore(std::filesystem::path file);

  // Stores an int under a key, replacing any value.
  void SetInt(std::string_view key, int value);
  // The int under a key, or the fallback when missing or of another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  // Stores a float under a key, replacing any value.
  void SetFloat(std::string_view key, float value);
  // The float under a key, or the fallback when missing or of another type.
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  // Stores a string under a key, replacing any value.
  void SetString(std::string_view key, std::string_view value);
  // The string under a key, or the fallback when missing or of another type.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  // Whether a key holds a value of any type.
  bool HasKey(std::string_view key) const;
  // Removes a key.
  void DeleteKey(std::string_view key);
  // Removes every key.
  void DeleteAll();
  // Writes the store to its file atomically when anything changed; false when the write failed.
  bool Save();
  // Every key and value, for state dumps.
  nlohmann::json ToJson() const;
  // The file behind the store (empty when unbound).
  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

// The process-wide store of stored settings, in the application's data folder.
class PlayerPrefs {
 public:
  // Binds the process-wide store to a file (done by the host at start-up).
  static void Open(const std::filesystem::path& file);
  // The process-wide store (an unbound one until Open).
  static KeyValueStore& Store();

  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static std::string GetString(std::string_view key, std::string_view fallback = "") {
    return Store().GetString(key, fallback);
  }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }
};

}  // namespace engine
