// Strict readers of catalogue records: a missing or malformed field throws std::invalid_argument
// naming it, so one bad record is reported and left out instead of showing wrong colours.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Data::catalogjson {

// The text of a required field.
std::string Text(const nlohmann::json& object, std::string_view key);
// The text of an optional field ("" when missing or null).
std::string OptionalText(const nlohmann::json& object, std::string_view key);
// A required integer field.
int Int(const nlohmann::json& object, std::string_view key);
// An optional integer field.
int OptionalInt(const nlohmann::json& object, std::string_view key, int fallback);
// An optional number field.
float OptionalFloat(const nlohmann::json& object, std::string_view key, float fallback);
// An optional boolean field.
bool OptionalBool(const nlohmann::json& object, std::string_view key, bool fallback);
// A required colour field: "#RRGGBB" or "#RRGGBBAA".
engine::Color Colour(const nlohmann::json& object, std::string_view key);
// A colour text, or throws naming the field.
engine::Color ParseColour(const nlohmann::json& value, std::string_view field);
// An optional list of colours (empty when missing).
std::vector<engine::Color> Colours(const nlohmann::json& object, std::string_view key);
// An optional list of texts (empty when missing).
std::vector<std::string> Texts(const nlohmann::json& object, std::string_view key);
// A required nested object.
const nlohmann::json& Object(const nlohmann::json& object, std::string_view key);

}  // namespace Data::catalogjson
