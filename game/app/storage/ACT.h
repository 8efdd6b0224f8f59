// Scrambled integers: a decimal value written with substituted digit characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ACTHelper {

// Scrambles and unscrambles 32-bit integers and computes on scrambled texts.
//
// Negative values keep a leading "-" (which is not one of the digit characters), so that every
// 32-bit value survives a round trip; texts of older builds never hold one. Results that leave the
// 32-bit range stop at its ends instead of wrapping, so a balance never flips sign.
class ACT {
 public:
  // key[d] is the character that stands for the digit d (ten distinct characters).
  static constexpr std::array<char, 10> key = {'k', 'J', 'W', 'p', 'x', 'Q', 'R', 'e', 'M', 'u'};
  // orgKey[j] is the digit character that key[j] stands for.
  static constexpr std::array<char, 10> orgKey = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

  // The scrambled text of a value ("k" for 0).
  static std::string Encrypt(int32_t value);
  // The value of a scrambled text. A character that is not in key reads as orgKey[0]; a text that
  // holds no digits or does not fit 32 bits reads as 0.
  static int32_t Decrypt(std::string_view text);

  // Arithmetic on scrambled texts (unscramble, compute, scramble) and on plain values (compute,
  // scramble).
  static std::string Add(std::string_view a, std::string_view b);
  static std::string Add(int32_t a, int32_t b);
  static std::string Subtract(std::string_view a, std::string_view b);
  static std::string Subtract(int32_t a, int32_t b);
  static std::string Multiply(std::string_view a, std::string_view b);
  static std::string Multiply(int32_t a, int32_t b);
  // Division truncates toward zero; a divisor of 0 gives 0 and -1 the negated dividend.
  static std::string Divide(std::string_view a, std::string_view b);
  static std::string Divide(int32_t a, int32_t b);
};

}  // namespace ACTHelper
