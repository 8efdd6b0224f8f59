/*
 * Converts integers to base-32 text and back through one shared alphabet. Decoding keeps just the
 * low 32 bits, so a value survives the round trip only when it fits in an int.
 */
#include "game/app/storage/ZBase32Encoder.h"

#include <algorithm>
#include <cstdint>

std::string ZBase32Encoder::Encode(long long n) {
  if (n < 0) return "";
  if (n == 0) return std::string(1, AcceptedCharacters[0]);
  std::string digits;
  while (n > 0) {
    digits += AcceptedCharacters[static_cast<size_t>(n % Base)];
    n /= Base;
  }
  // Digits come out lowest first: 32 yields "yb", turned round to "by".
  std::reverse(digits.begin(), digits.end());
  return digits;
}

int ZBase32Encoder::Decode(char c) {
  const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  const size_t index = AcceptedCharacters.find(lower);
  return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

int ZBase32Encoder::Decode(std::string_view text) {
  // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
  uint32_t h = 0;
  // An unknown character adds 2^32 - 1, which wraps to subtracting one: "b?" gives 32 - 1 = 31.
  for (const char c : text) h = h * static_cast<uint32_t>(Base) + static_cast<uint32_t>(Decode(c));
  return static_cast<int>(h);
}
