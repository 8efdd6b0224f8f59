// Records as compact JSON with their field names as keys, and back.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ZUserData {

// Thin wrappers over the JSON library. A record type supplies to_json / from_json (found by
// argument-dependent lookup); from_json reads fields with ReadField so that missing keys keep the
// record's initial values.
class JsonService {
 public:
  // The JSON text of a record: compact, or indented by two spaces when isPrettyPrint.
  template <typename T>
  static std::string ToJson(const T& object, bool isPrettyPrint = false) {
    const nlohmann::json json = object;
    return Dump(json, isPrettyPrint);
  }

  // A record read from JSON text, starting from the type's own initial values. Throws
  // nlohmann::json::exception when the text is not JSON or a value has the wrong type.
  template <typename T>
  static T ToObject(std::string_view text) {
    T object{};
    nlohmann::json::parse(text).get_to(object);
    return object;
  }

  // Writes a JSON value as text; invalid UTF-8 in texts is replaced rather than thrown.
  static std::string Dump(const nlohmann::json& json, bool isPrettyPrint = false) {
    return json.dump(isPrettyPrint ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
};

// Reads one field when the object holds the key; leaves it as it was otherwise. Throws when the
// value has the wrong type, so that a damaged record is noticed instead of half read.
template <typename T>
void ReadField(const nlohmann::json& object, std::string_view key, T& field) {
  if (!object.is_object()) throw nlohmann::json::type_error::create(302, "record is not an object", &object);
  const auto it = object.find(key);
  if (it != object.end()) it->get_to(field);
}

}  // namespace ZUserData
