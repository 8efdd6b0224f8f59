// Lenient readers over decoded JSON, for configuration written by hand: a missing entry gives an
// empty text, 0, false or nothing instead of an error.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// Static helpers; `value` is any decoded JSON value (only objects hold entries).
class JsonObjectExtensions {
 public:
  // The entry of key when value is an object holding it (a null entry counts as none).
  static const nlohmann::json* parseJsonKey(const nlohmann::json& value, std::string_view key);
  // The entry's text form ("" when there is no entry): a text as it is, a number or bool as written.
  static std::string parseJsonString(const nlohmann::json& value, std::string_view key);
  static std::string tryParseJsonString(const nlohmann::json& value, std::string_view key);
  // The entry's text parsed as a 32-bit integer; 0 when missing or not a whole number in range.
  static int parseJsonInt(const nlohmann::json& value, std::string_view key);
  // The same with a default for a missing entry (and for one that does not parse).
  static int tryParseJsonInt(const nlohmann::json& value, std::string_view key, int defaultValue);
  // True when the entry's text, lower-cased, is "yes", "true", "y" or "1".
  static bool parseJsonBool(const nlohmann::json& value, std::string_view key);
  static bool tryParseJsonBool(const nlohmann::json& value, std::string_view key);

  // convert applied to the entry (nullptr passed on when it is missing).
  template <typename T>
  static T parseJsonObj(const nlohmann::json& value, std::string_view key,
                        const std::function<T(const nlohmann::json*)>& convert) {
    return convert(parseJsonKey(value, key));
  }
  // When the entry is a list: convert applied to each element in order; otherwise nothing.
  template <typename T>
  static std::optional<std::vector<T>> parseJsonObjList(
      const nlohmann::json& value, std::string_view key,
      const std::function<T(const nlohmann::json&)>& convert) {
    const nlohmann::json* entry = parseJsonKey(value, key);
    if (entry == nullptr || !entry->is_array()) return std::nullopt;
    std::vector<T> list;
    list.reserve(entry->size());
    for (const auto& element : *entry) list.push_back(convert(element));
    return list;
  }
};

}  // namespace Data
