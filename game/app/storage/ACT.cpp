/*
 * Turns integers into scrambled text and back by swapping digit characters through two tables, and
 * does arithmetic on the results. The text overloads decrypt both operands and hand them to the
 * integer overloads, which compute, limit and encrypt. An operand that cannot be read therefore
 * counts as 0.
 */
#include "game/app/storage/ACT.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace ACTHelper {
namespace {

constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

// Callers compute in 64 bits first, where no sum, difference or product of two 32-bit values can
// overflow; 2147483647 + 1 then comes back as 2147483647.
int32_t Clamp(int64_t value) {
  return static_cast<int32_t>(std::clamp(value, kMin, kMax));
}

char DigitOf(char c) {
  // The last matching index wins, as the tables are meant to be read.
  for (int j = static_cast<int>(ACT::key.size()) - 1; j >= 0; --j) {
    if (ACT::key[static_cast<size_t>(j)] == c) return ACT::orgKey[static_cast<size_t>(j)];
  }
  return ACT::orgKey[0];
}

}  // namespace

std::string ACT::Encrypt(int32_t value) {
  std::string text = std::to_string(value);
  for (char& c : text) {
    if (c >= '0' && c <= '9') c = key[static_cast<size_t>(c - '0')];
  }
  return text;
}

int32_t ACT::Decrypt(std::string_view text) {
  std::string digits;
  digits.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a leading minus is a sign; a later one goes through DigitOf like other unknown
    // characters.
    digits += (i == 0 && text[i] == '-') ? '-' : DigitOf(text[i]);
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Empty text and a lone "-" fail to parse, as does a number beyond 32 bits.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return value;
}

std::string ACT::Add(std::string_view a, std::string_view b) {
  return Add(Decrypt(a), Decrypt(b));
}
std::string ACT::Add(int32_t a, int32_t b) {
  return Encrypt(Clamp(int64_t{a} + b));
}
std::string ACT::Subtract(std::string_view a, std::string_view b) {
  return Subtract(Decrypt(a), Decrypt(b));
}
std::string ACT::Subtract(int32_t a, int32_t b) {
  return Encrypt(Clamp(int64_t{a} - b));
}
std::string ACT::Multiply(std::string_view a, std::string_view b) {
  return Multiply(Decrypt(a), Decrypt(b));
}
std::string ACT::Multiply(int32_t a, int32_t b) {
  return Encrypt(Clamp(int64_t{a} * b));
}
std::string ACT::Divide(std::string_view a, std::string_view b) {
  return Divide(Decrypt(a), Decrypt(b));
}

std::string ACT::Divide(int32_t a, int32_t b) {
  if (b == 0) return Encrypt(0);
  // -2147483648 / -1 does not fit 32 bits, so the negation runs in 64 bits and stops at
  // 2147483647.
  if (b == -1) return Encrypt(Clamp(-int64_t{a}));
  return Encrypt(a / b);
}

}  // namespace ACTHelper
