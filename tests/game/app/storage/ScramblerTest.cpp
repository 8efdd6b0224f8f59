/*
 * Pins two ways of writing numbers as text: ACT swaps decimal digits for characters of a ten-entry
 * table and ZBase32Encoder writes base-32 digits, with ACTInt tested as a counter alongside. The
 * ACT tests compare through Decrypt or the table itself, so they do not spell out scrambled text,
 * while the base-32 tests use literal strings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "game/app/storage/ACT.h"
#include "game/app/storage/ACTInt.h"
#include "game/app/storage/ZBase32Encoder.h"

using ACTHelper::ACT;
using ACTHelper::ACTInt;

namespace {

TEST(ACT, TablesAreConsistent) {
  // Two digits sharing a character could not be told apart when decoding, so the set must keep all
  // ten.
  EXPECT_EQ(std::set<char>(ACT::key.begin(), ACT::key.end()).size(), 10u);
  for (int d = 0; d < 10; ++d) EXPECT_EQ(ACT::Decrypt(std::string(1, ACT::key[static_cast<size_t>(d)])), d);
}

// The loop counter is 64-bit because the last step passes INT_MAX and would overflow 32 bits. The
// steps do not land on INT_MAX, so it is listed separately.
TEST(ACT, RoundTripsAcrossTheWholeRange) {
  // Every value from 0 to 2^31-1 in steps that hit every digit position and the ends.
  for (int64_t v = 0; v <= INT_MAX; v += 65521)
    EXPECT_EQ(ACT::Decrypt(ACT::Encrypt(static_cast<int32_t>(v))), v);
  for (int32_t v : {0, 1, 9, 10, 99, 100, 1000000007, INT_MAX}) EXPECT_EQ(ACT::Decrypt(ACT::Encrypt(v)), v);
}

TEST(ACT, ScrambledTextHidesTheDigits) {
  EXPECT_EQ(ACT::Encrypt(0), std::string(1, ACT::key[0]));
  // Uses every digit once, so the check below covers each character of the table.
  const std::string text = ACT::Encrypt(1234567890);
  EXPECT_EQ(text.size(), 10u);
  EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos);
}

TEST(ACT, NegativeValuesKeepTheirSign) {
  // INT_MIN is included because its magnitude, 2147483648, does not fit in a positive int32_t.
  for (int32_t v : {-1, -5, -120, INT_MIN}) {
    const std::string text = ACT::Encrypt(v);
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(ACT::Decrypt(text), v);
  }
  // A "-" anywhere but in front is not a sign and reads as orgKey[0].
  EXPECT_EQ(ACT::Decrypt(ACT::Encrypt(5) + "-"), 50);
}

TEST(ACT, UnknownOrUnreadableTexts) {
  EXPECT_EQ(ACT::Decrypt("?"), 0);  // unknown character reads as digit 0
  EXPECT_EQ(ACT::Decrypt(ACT::Encrypt(7) + "?"), 70);
  EXPECT_EQ(ACT::Decrypt(""), 0);                                       // nothing to read
  // The joined digits read 21474836471. Decoding gives 0 for a number that is too large, whereas
  // the arithmetic below clamps to the nearest limit.
  EXPECT_EQ(ACT::Decrypt(ACT::Encrypt(INT_MAX) + ACT::Encrypt(1)), 0);  // does not fit 32 bits
}

TEST(ACT, Arithmetic) {
  // The limits that matter: INT_MIN / -1 would be 2147483648, one above INT_MAX, and 2^20 * 2^20
  // is 2^40, so both clamp to INT_MAX.
  const struct {
    const char* what;
    std::string result;
    int32_t expected;
  } cases[] = {
      {"add", ACT::Add(ACT::Encrypt(40), ACT::Encrypt(2)), 42},
      {"add ints", ACT::Add(40, 2), 42},
      {"subtract below zero", ACT::Subtract(ACT::Encrypt(3), ACT::Encrypt(5)), -2},
      {"multiply", ACT::Multiply(ACT::Encrypt(6), ACT::Encrypt(7)), 42},
      {"divide truncates toward zero", ACT::Divide(-7, 2), -3},
      {"divide by zero", ACT::Divide(ACT::Encrypt(7), ACT::Encrypt(0)), 0},
      {"divide by minus one", ACT::Divide(7, -1), -7},
      {"divide INT_MIN by minus one saturates", ACT::Divide(INT_MIN, -1), INT_MAX},
      {"add saturates", ACT::Add(INT_MAX, 1), INT_MAX},
      {"subtract saturates", ACT::Subtract(INT_MIN, 1), INT_MIN},
      {"multiply saturates", ACT::Multiply(1 << 20, 1 << 20), INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(ACT::Decrypt(c.result), c.expected) << c.what;
  // Compares the text itself because an empty string would also decode to 0.
  EXPECT_EQ(ACT::Divide(7, 0), ACT::Encrypt(0));
}

TEST(ACTInt, StartsAtZeroAndCounts) {
  ACTInt counter;
  EXPECT_EQ(counter.Get(), 0);
  counter.Set(10);
  counter.Add(5);
  counter.Sub(20);
  EXPECT_EQ(counter.Get(), -5);
}

TEST(ZBase32Encoder, EncodesAndDecodes) {
  // Most significant digit first, without leading zeros: 32 is 1 * 32 + 0, hence "by", and 2^30 is
  // 32^6, hence "b" and six "y". A negative number gives empty text.
  const struct {
    long long n;
    const char* text;
  } cases[] = {{0, "y"}, {1, "b"}, {31, "9"}, {32, "by"}, {1023, "99"}, {1 << 30, "byyyyyy"}, {-5, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZBase32Encoder::Encode(c.n), c.text) << c.n;
    // Empty text cannot give -5 back, so negatives are checked in one direction only.
    if (c.n >= 0) {
      EXPECT_EQ(ZBase32Encoder::Decode(c.text), c.n) << c.text;
    }
  }
}

TEST(ZBase32Encoder, DecodeIgnoresCaseAndCountsUnknownAsMinusOne) {
  EXPECT_EQ(ZBase32Encoder::Decode("BY"), 32);
  EXPECT_EQ(ZBase32Encoder::Decode('0'), -1);
  EXPECT_EQ(ZBase32Encoder::Decode("0"), -1);
  EXPECT_EQ(ZBase32Encoder::Decode("b0"), 31);  // 1 * 32 - 1
  // 32-bit wrap: seven 9s are 2^35 - 1, which wraps to -1.
  EXPECT_EQ(ZBase32Encoder::Decode("9999999"), -1);
}

}  // namespace
