/*
 * Turns an entry into text first and reads numbers and flags from that text, so 5 and "5" give the
 * same result. Lookups go through parseJsonKey, and an entry that is missing, null or unreadable
 * ends in a default rather than an error. The parse and tryParse forms behave alike for texts and
 * booleans; for integers only the tryParse form lets the caller choose the default.
 */
#include "game/app/catalog/JsonObjectExtensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace Data {
namespace {

std::string TextForm(const nlohmann::json& entry) {
  if (entry.is_string()) return entry.get<std::string>();
  if (entry.is_null()) return {};
  // Strings have returned above because dump would add quotes to them; a number 5 becomes "5" and
  // true becomes "true".
  return entry.dump();
}

std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12a" stops at the a and "2.5" at the point, so both give
  // nothing, as does 3000000000, which overflows int.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

const nlohmann::json* JsonObjectExtensions::parseJsonKey(const nlohmann::json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find(key);
  if (it == value.end() || it->is_null()) return nullptr;
  return &*it;
}

std::string JsonObjectExtensions::parseJsonString(const nlohmann::json& value, std::string_view key) {
  const nlohmann::json* entry = parseJsonKey(value, key);
  return entry == nullptr ? std::string() : TextForm(*entry);
}

std::string JsonObjectExtensions::tryParseJsonString(const nlohmann::json& value, std::string_view key) {
  return parseJsonString(value, key);
}

int JsonObjectExtensions::parseJsonInt(const nlohmann::json& value, std::string_view key) {
  return tryParseJsonInt(value, key, 0);
}

int JsonObjectExtensions::tryParseJsonInt(const nlohmann::json& value, std::string_view key,
                                          int defaultValue) {
  const nlohmann::json* entry = parseJsonKey(value, key);
  if (entry == nullptr) return defaultValue;
  return ParseInt(TextForm(*entry)).value_or(defaultValue);
}

bool JsonObjectExtensions::parseJsonBool(const nlohmann::json& value, std::string_view key) {
  const nlohmann::json* entry = parseJsonKey(value, key);
  if (entry == nullptr) return false;
  std::string text = TextForm(*entry);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Any other text counts as false, "on" and "2" included.
  return text == "yes" || text == "true" || text == "y" || text == "1";
}

bool JsonObjectExtensions::tryParseJsonBool(const nlohmann::json& value, std::string_view key) {
  return parseJsonBool(value, key);
}

}  // namespace Data
