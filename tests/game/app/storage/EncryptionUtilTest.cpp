/*
 * Checks that encrypted text decrypts to the original, that damaged cipher text is refused, and
 * that the Base64 helpers follow the standard form. Cipher text is Base64 over a 16-byte IV
 * followed by padded 16-byte blocks, and both the size check and the truncation cases rely on that
 * layout. Two parameterized suites each run one check over a table of named cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "game/app/storage/EncryptionUtil.h"

using ZUserData::DecryptError;
using ZUserData::EncryptionUtil;

namespace {

struct RoundTripCase {
  // Becomes part of the generated test name, so it may hold only letters, digits and underscores
  // and must be unique in its suite.
  const char* name;
  std::string text;
};

class CipherRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CipherRoundTrip, DecryptGivesBackTheText) {
  const std::string& text = GetParam().text;
  const std::string cipher = EncryptionUtil::Encrypt(text);
  EXPECT_EQ(EncryptionUtil::Decrypt(cipher), text);
  // Empty text encrypts to empty text, with neither IV nor padding block, so the layout checks
  // below do not apply to it.
  if (text.empty()) {
    EXPECT_EQ(cipher, "");
    return;
  }
  // IV + whole blocks of padded ciphertext, Base64 with padding.
  const auto raw = EncryptionUtil::FromBase64(cipher);
  ASSERT_TRUE(raw.has_value());
  // Padding adds at least one byte, so a full block gains another: 16 bytes of text give 16 + 2 *
  // 16 = 48, while the 2 bytes of "{}" give 32. Sizes are in bytes, not characters.
  EXPECT_EQ(raw->size(), 16 + (text.size() / 16 + 1) * 16);
  EXPECT_EQ(cipher.size() % 4, 0u);
}

INSTANTIATE_TEST_SUITE_P(Texts, CipherRoundTrip,
                         ::testing::Values(RoundTripCase{"Empty", ""}, RoundTripCase{"Short", "{}"},
                                           RoundTripCase{"MultiByteUtf8", "Ünïcødé ✓ 日本語 🎲"},
                                           RoundTripCase{"ExactlyOneBlock", "0123456789abcdef"},
                                           RoundTripCase{"Long", std::string(100000, 'x') + "end"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EncryptionUtil, EveryEncryptionDrawsAFreshIv) {
  const std::string a = EncryptionUtil::Encrypt("same text");
  const std::string b = EncryptionUtil::Encrypt("same text");
  EXPECT_NE(a, b);
  // The first 16 decoded bytes are the IV, so this shows that the IV itself changed and not just
  // some later block.
  EXPECT_NE(EncryptionUtil::FromBase64(a)->substr(0, 16), EncryptionUtil::FromBase64(b)->substr(0, 16));
}

TEST(EncryptionUtil, UsesTheBuildKey) {
  const std::string cipher = EncryptionUtil::Encrypt("hello", MOSARO_CIPHER_KEY);
  // Decrypting without naming a key works only if the default is the build key used above.
  EXPECT_EQ(EncryptionUtil::Decrypt(cipher), "hello");
}

struct BadCipherCase {
  const char* name;
  std::string cipher;
};

class CipherFailsCleanly : public ::testing::TestWithParam<BadCipherCase> {};

// Both entry points must agree: Decrypt throws, while TryDecrypt turns the same failure into an
// empty optional.
TEST_P(CipherFailsCleanly, RaisesDecryptError) {
  EXPECT_THROW(EncryptionUtil::Decrypt(GetParam().cipher), DecryptError);
  EXPECT_FALSE(EncryptionUtil::TryDecrypt(GetParam().cipher).has_value());
}

// 40 bytes of text pad to 48, so with the IV the decoded form has 64 bytes. Cutting it to 16
// leaves no block at all, and cutting it to 40 leaves one and a half.
const std::string kGood = EncryptionUtil::Encrypt(std::string(40, 'a'));
const std::string kOtherKey = "00000000000000000000000000000000";

INSTANTIATE_TEST_SUITE_P(
    Damage, CipherFailsCleanly,
    ::testing::Values(
        BadCipherCase{"WrongKey", EncryptionUtil::Encrypt(std::string(40, 'a'), kOtherKey)},
        BadCipherCase{"TruncatedToIvOnly",
                      EncryptionUtil::ToBase64(EncryptionUtil::FromBase64(kGood)->substr(0, 16))},
        BadCipherCase{"TruncatedMidBlock",
                      EncryptionUtil::ToBase64(EncryptionUtil::FromBase64(kGood)->substr(0, 40))},
        BadCipherCase{"NotBase64", "this is not base64!"},
        BadCipherCase{"BadBase64Length", kGood.substr(0, kGood.size() - 1)},
        BadCipherCase{"PlainJson", "{\"Coins\":100}"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EncryptionUtil, Base64MatchesTheStandardAlphabetWithPadding) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe", "//4="}};
  for (const auto& c : cases) {
    EXPECT_EQ(EncryptionUtil::ToBase64(c.bytes), c.text);
    if (!c.text.empty()) {
      EXPECT_EQ(EncryptionUtil::FromBase64(c.text), c.bytes) << c.text;
    }
  }
  // The length is a multiple of four, but a character after the padding must still be refused.
  EXPECT_FALSE(EncryptionUtil::FromBase64("Zg=a").has_value());
}

}  // namespace
