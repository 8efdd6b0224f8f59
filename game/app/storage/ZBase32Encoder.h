// Numbers written in the z-base-32 alphabet, for short generated names and ids.
#pragma once

#include <string>
#include <string_view>

// Encodes non-negative integers with the z-base-32 alphabet and decodes them back.
class ZBase32Encoder {
 public:
  // The alphabet; a character's index is its digit value.
  static constexpr std::string_view AcceptedCharacters = "ybndrfg8ejkmcpqxot1uwisza345h769";
  // The number base (the alphabet's length).
  static constexpr int Base = static_cast<int>(AcceptedCharacters.size());

  // The digits of n, most significant first; "y" for 0 and "" for a negative n.
  static std::string Encode(long long n);
  // The number of a text (case-insensitive); an unknown character counts as -1. 32-bit arithmetic
  // wraps, as the ids it reads were made with it.
  static int Decode(std::string_view text);
  // The value of one character, or -1 when it is not in the alphabet.
  static int Decode(char c);
};
