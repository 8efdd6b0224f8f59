/*
 * Reads typed fields out of a JSON record and throws std::invalid_argument with the field name
 * when a value has the wrong type. The readers that take a key look it up through Find, which
 * treats a missing key, a null and a record that is not an object alike; required readers then
 * fail and optional ones return a fallback. Single colours and colour lists both end in
 * ParseColour.
 */
#include "game/app/catalog/CatalogJson.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Data::catalogjson {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(std::string_view field, std::string_view problem) {
  throw std::invalid_argument(fmt::format("field \"{}\": {}", field, problem));
}

// The result points into object, so it is valid only while object lives unchanged.
const json* Find(const json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

// Gives 0..15, or -1 for any other character: 'b' is 'b' - 'a' + 10 = 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Text(const json& object, std::string_view key) {
  const json* value = Find(object, key);
  if (value == nullptr) Fail(key, "missing");
  if (!value->is_string()) Fail(key, "not a text");
  return value->get<std::string>();
}

std::string OptionalText(const json& object, std::string_view key) {
  const json* value = Find(object, key);
  if (value == nullptr) return {};
  if (!value->is_string()) Fail(key, "not a text");
  return value->get<std::string>();
}

int Int(const json& object, std::string_view key) {
  const json* value = Find(object, key);
  if (value == nullptr) Fail(key, "missing");
  // A number written as 3.0 is held as floating point and fails here.
  if (!value->is_number_integer()) Fail(key, "not a whole number");
  return value->get<int>();
}

int OptionalInt(const json& object, std::string_view key, int fallback) {
  // The fallback covers only a missing or null field; a present one goes through Int, so a wrong
  // type still throws.
  return Find(object, key) == nullptr ? fallback : Int(object, key);
}

float OptionalFloat(const json& object, std::string_view key, float fallback) {
  const json* value = Find(object, key);
  if (value == nullptr) return fallback;
  if (!value->is_number()) Fail(key, "not a number");
  return value->get<float>();
}

bool OptionalBool(const json& object, std::string_view key, bool fallback) {
  const json* value = Find(object, key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) Fail(key, "not true or false");
  return value->get<bool>();
}

engine::Color ParseColour(const json& value, std::string_view field) {
  if (!value.is_string()) Fail(field, "colour is not a text");
  const std::string& text = value.get_ref<const std::string&>();
  // Both lengths leave an even number of digits after the #, so text[i + 1] below stays inside the
  // text.
  if (text.size() != 7 && text.size() != 9) Fail(field, "colour is not #RRGGBB or #RRGGBBAA");
  if (text[0] != '#') Fail(field, "colour does not start with #");
  // Alpha starts at 1, so a colour without the AA pair is opaque.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) Fail(field, "colour has a character that is not hexadecimal");
    // "#FF8000" fills channels 0, 1 and 2 with 255/255 = 1, 128/255 = about 0.502 and 0.
    channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color Colour(const json& object, std::string_view key) {
  const json* value = Find(object, key);
  if (value == nullptr) Fail(key, "missing");
  return ParseColour(*value, key);
}

std::vector<engine::Color> Colours(const json& object, std::string_view key) {
  std::vector<engine::Color> colours;
  const json* value = Find(object, key);
  if (value == nullptr) return colours;
  if (!value->is_array()) Fail(key, "not a list");
  colours.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) {
    // The index joins the name, so a bad third entry of "BlockColors" is reported as
    // "BlockColors[2]".
    colours.push_back(ParseColour((*value)[i], fmt::format("{}[{}]", key, i)));
  }
  return colours;
}

std::vector<std::string> Texts(const json& object, std::string_view key) {
  std::vector<std::string> texts;
  const json* value = Find(object, key);
  if (value == nullptr) return texts;
  if (!value->is_array()) Fail(key, "not a list");
  for (const auto& entry : *value) {
    // A null inside the list fails too; only a null in place of the whole list counts as missing.
    if (!entry.is_string()) Fail(key, "holds something that is not a text");
    texts.push_back(entry.get<std::string>());
  }
  return texts;
}

// Returns a reference into the argument, which must outlive its use.
const json& Object(const json& object, std::string_view key) {
  const json* value = Find(object, key);
  if (value == nullptr) Fail(key, "missing");
  if (!value->is_object()) Fail(key, "not an object");
  return *value;
}

}  // namespace Data::catalogjson
