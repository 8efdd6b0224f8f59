/*
 * Turns configuration text into booleans, integers and floating-point numbers, using the whole
 * text or throwing std::invalid_argument through Reject. The number readers share one pattern:
 * drop a leading plus, run from_chars, then check that nothing is left over.
 */
#include "platform/remoteconfig/ValueText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace platform::remoteconfig {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

[[noreturn]] void Reject(std::string_view text, std::string_view what) {
  throw std::invalid_argument("'" + std::string(text) + "' is not " + std::string(what));
}

// from_chars takes no leading '+', which people do write.
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5", while "+-5" keeps its plus and is therefore rejected instead of being read
  // as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace

bool ParseBoolean(std::string_view text) {
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  Reject(text, "a boolean");
}

int64_t ParseLong(std::string_view text) {
  const std::string_view digits = WithoutPlus(text);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character it cannot use, so "12px" yields 12 without an error;
  // only the end check rejects it.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    Reject(text, "an integer");
  return value;
}

double ParseDouble(std::string_view text) {
  const std::string_view digits = WithoutPlus(text);
  double value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    Reject(text, "a number");
  return value;
}

}  // namespace platform::remoteconfig
