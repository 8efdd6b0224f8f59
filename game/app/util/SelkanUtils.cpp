/*
 * Gathers conversions that keep no state of their own, along with two helpers that modify scene
 * nodes. Date texts go through the Unix-second functions in both directions, and the id generator
 * feeds the clock, a stored setting and a random number to the Base64 encoder. Colour texts pass
 * through the byte form when written and the hex helpers when read.
 */
#include "game/app/util/SelkanUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/PlayerPrefs.h"

namespace Selkan {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// Needs at + 1 to be inside the text; HexToColor ensures this by padding to six digits.
uint8_t HexByte(std::string_view text, size_t at) {
  return static_cast<uint8_t>(HexValue(text[at]) * 16 + HexValue(text[at + 1]));
}

}  // namespace

int64_t Utils::ToUnixTimestamp(std::chrono::system_clock::time_point date) {
  // Fractions are dropped towards zero, as a cast of the seconds would.
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

Utils::Date Utils::ParseUnixTimestamp(int64_t seconds) {
  return Date(std::chrono::seconds(seconds));
}

std::string Utils::DateToString(std::chrono::system_clock::time_point date) {
  return std::to_string(ToUnixTimestamp(date));
}

Utils::Date Utils::StringToDate(std::string_view text) {
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // A partial parse such as "12x" has already set seconds to 12, so it is reset here.
  if (error != std::errc() || end != text.data() + text.size()) seconds = 0;
  return ParseUnixTimestamp(seconds);
}

std::string Utils::GenerateUID() {
  const int64_t now = ToUnixTimestamp(std::chrono::system_clock::now());
  const std::string joinDate = engine::PlayerPrefs::GetString("USER_PROPERTY_JOIN_DATE", "28071993");
  const int random = engine::Random::Global().Range(1, 999999);
  return Base64Encode(fmt::format("{0}_{1}_{2}", now, joinDate, random));
}

std::string Utils::Base64Encode(std::string_view text) {
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  for (size_t i = 0; i < text.size(); i += 3) {
    const size_t n = std::min<size_t>(3, text.size() - i);
    uint32_t block = 0;
    for (size_t k = 0; k < 3; ++k) {
      // Bytes past the end count as zero, so a short last group still fills 24 bits.
      block = (block << 8) | (k < n ? static_cast<uint8_t>(text[i + k]) : 0u);
    }
    for (size_t k = 0; k < 4; ++k) {
      // A group of n bytes yields n + 1 characters and padding for the rest: "M" (0x4D) splits
      // into 19 and 16, giving "TQ==".
      out += k <= n ? kAlphabet[(block >> (18 - 6 * k)) & 0x3F] : '=';
    }
  }
  return out;
}

std::string Utils::Base64Decode(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const int value = Base64Value(c);
    // One character outside the alphabet, including a space, line break or inner '=', discards the
    // whole result.
    if (value < 0) return {};
    buffer = (buffer << 6) | static_cast<uint32_t>(value);
    bits += 6;
    // Fewer than 8 bits are pending between rounds, so older bits can shift off the top of the
    // buffer without loss. Bits left at the end are dropped: "TQ" carries 12, giving one byte and
    // 4 unused.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return out;
}

int Utils::GetWeekOfYear(std::chrono::year_month_day date) {
  using namespace std::chrono;
  const sys_days day{date};
  const sys_days firstOfYear{date.year() / January / 1};
  const int dayOfYear = static_cast<int>((day - firstOfYear).count());           // 0-based
  const int firstWeekday = static_cast<int>(weekday(firstOfYear).c_encoding());  // Sunday = 0
  // Adding the weekday of 1 January lines the count up with Sundays. When the year starts on a
  // Saturday (6), 1 January gives 6 / 7 + 1 = 1 and 2 January gives 7 / 7 + 1 = 2.
  return (dayOfYear + firstWeekday) / 7 + 1;
}

int Utils::GetWeekOfYear(Date date) {
  return GetWeekOfYear(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(date)));
}

void Utils::SetPivot(engine::Node& rect, engine::Vec2 pivot) {
  const engine::Vec2 size = rect.Size();
  // The old pivot must be copied before SetPivot replaces it.
  const engine::Vec2 old = rect.Rect().pivot;
  const engine::Vec2 delta = old - pivot;
  rect.SetPivot(pivot);
  // The position follows the pivot point: for a width of 100, moving the pivot from 0 to 0.5 makes
  // delta -0.5 and shifts x by +50.
  rect.SetAnchoredPosition(rect.Rect().anchoredPosition - size.Scaled(delta));
}

void Utils::RemoveAllChildren(engine::Node& parent) {
  // Going backwards keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (size_t i = parent.ChildCount(); i-- > 0;) parent.Child(i)->Destroy();
}

std::string Utils::ColorToHex(Color32 color) {
  return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::string Utils::ColorToHex(const engine::Color& color) {
  return ColorToHex(ToColor32(color));
}

engine::Color Utils::HexToColor(std::string_view hex) {
  std::string text;
  for (size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == '#') continue;
    // Both characters of a "0x" pair are skipped, so "0xFF8000" leaves "FF8000".
    if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x' || hex[i + 1] == 'X')) {
      ++i;
      continue;
    }
    text += hex[i];
  }
  // Short input is filled with zeros on the right: "FF" reads as "FF0000", and an empty text as
  // black.
  if (text.size() < 6) text.append(6 - text.size(), '0');
  // Alpha is read only at exactly eight digits; at any other length it is 255 and digits after the
  // sixth are ignored.
  const uint8_t a = text.size() == 8 ? HexByte(text, 6) : 255;
  return {HexByte(text, 0) / 255.0f, HexByte(text, 2) / 255.0f, HexByte(text, 4) / 255.0f, a / 255.0f};
}

Color32 Utils::ToColor32(const engine::Color& c) {
  // Clamping first keeps the product within 0 to 255, so the cast cannot overflow; 0.5 gives 127.5
  // and rounds to 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace Selkan
