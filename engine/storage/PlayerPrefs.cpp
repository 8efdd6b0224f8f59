/*
 * Holds typed settings in memory and mirrors them to a JSON file. The constructor loads the file,
 * setters and deletions change the map and mark it dirty, and Save writes the whole map back only
 * when that mark is set. PlayerPrefs forwards to one process-wide store, which Open replaces.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) { Load(); }

void KeyValueStore::Load() {
  std::error_code ec;
  // A missing file is the normal first run: the store stays empty and nothing is moved aside.
  if (!fs::exists(file_, ec)) return;
  const auto text = files::ReadAll(file_);
  try {
    // Thrown so that a failed read takes the same path as bad JSON, a missing field or a wrong
    // type, all of which end in the catch below.
    if (!text) throw std::runtime_error("unreadable");
    const json doc = json::parse(*text);
    for (const auto& [key, entry] : doc.at("values").items()) {
      const std::string& type = entry.at("type").get_ref<const std::string&>();
      if (type == "int") {
        values_[key] = entry.at("value").get<int>();
      } else if (type == "float") {
        values_[key] = entry.at("value").get<float>();
      } else if (type == "string") {
        values_[key] = entry.at("value").get<std::string>();
      } else {
        throw std::runtime_error("unknown type " + type);
      }
    }
  } catch (const std::exception& e) {
    // Drops entries read before the failure, so a file is loaded as a whole or not at all.
    values_.clear();
    Log::Warning("Stored settings {} unreadable ({}); kept aside, starting empty", file_.string(), e.what());
    files::KeepAside(file_);
  }
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Types are not converted: after SetFloat("volume", 2.0f), GetInt("volume", 7) returns 7.
  const int* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : fallback;
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void KeyValueStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

// Writes bare values without the type tags that Save adds, so Load could not read this form.
json KeyValueStore::ToJson() const {
  json out = json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&](const auto& v) { out[key] = v; }, value);
  }
  return out;
}

bool KeyValueStore::Save() {
  // An unbound store reports success without writing, and its dirty mark stays set.
  if (!dirty_ || file_.empty()) return true;
  json values = json::object();
  for (const auto& [key, value] : values_) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          const char* type = std::is_same_v<T, int> ? "int" : std::is_same_v<T, float> ? "float" : "string";
          // The tag lets Load restore the exact variant type. SetInt("coins", 5) is stored as
          // "coins": {"type": "int", "value": 5}.
          values[key] = json{{"type", type}, {"value", v}};
        },
        value);
  }
  const json doc{{"version", 1}, {"values", values}};
  if (!files::WriteAtomic(file_, doc.dump())) return false;
  // Cleared only after a successful write, so a failed Save is tried again by the next call.
  dirty_ = false;
  return true;
}

namespace {
std::unique_ptr<KeyValueStore>& GlobalStore() {
  static auto store = std::make_unique<KeyValueStore>();
  return store;
}
}  // namespace

// The new store is loaded before the old one is destroyed. Unsaved values in the old one are lost,
// and references obtained earlier from Store() are no longer valid.
void PlayerPrefs::Open(const fs::path& file) { GlobalStore() = std::make_unique<KeyValueStore>(file); }

KeyValueStore& PlayerPrefs::Store() { return *GlobalStore(); }

}  // namespace engine
