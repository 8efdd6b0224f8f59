/*
 * Enciphers text and deciphers it again through OpenSSL's EVP calls. Encrypt fills one buffer with
 * the IV and then the ciphertext, and encodes the whole as Base64; Decrypt decodes it, takes the
 * IV from the front and deciphers the rest. The overloads without a key pass the build's key on. A
 * text that cannot be deciphered raises DecryptError, which TryDecrypt turns into an empty
 * optional, while a key of the wrong length or a failed encryption raises other exception types.
 */
#include "game/app/storage/EncryptionUtil.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

#include "BuildSettings.h"

namespace ZUserData {
namespace {

// sizeof also counts the literal's closing zero byte, hence the - 1.
static_assert(sizeof(MOSARO_CIPHER_KEY) - 1 == EncryptionUtil::KeySize,
              "MOSARO_CIPHER_KEY must be 32 characters (AES-256)");

constexpr std::string_view kBuildKey{MOSARO_CIPHER_KEY, EncryptionUtil::KeySize};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// The EVP init calls take the key as a bare pointer without a length, so a shorter key would be
// read past its end.
void CheckKey(std::string_view key) {
  if (key.size() != EncryptionUtil::KeySize) throw std::invalid_argument("cipher key must be 32 bytes");
}

}  // namespace

std::string EncryptionUtil::Encrypt(std::string_view plainText) {
  return Encrypt(plainText, kBuildKey);
}
std::string EncryptionUtil::Decrypt(std::string_view cipherText) {
  return Decrypt(cipherText, kBuildKey);
}

// Catches DecryptError alone; other exceptions, such as a failed allocation, still reach the
// caller.
std::optional<std::string> EncryptionUtil::TryDecrypt(std::string_view cipherText) {
  try {
    return Decrypt(cipherText);
  } catch (const DecryptError&) {
    return std::nullopt;
  }
}

std::string EncryptionUtil::Encrypt(std::string_view plainText, std::string_view key) {
  CheckKey(key);
  if (plainText.empty()) return "";
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of text reserve 52, become
  // 32 of ciphertext, and the final size is 48 with the IV.
  std::string out(IvSize + plainText.size() + IvSize, '\0');
  auto* iv = reinterpret_cast<unsigned char*>(out.data());
  // The random IV is written straight into the front of the output, where Decrypt looks for it.
  if (RAND_bytes(iv, static_cast<int>(IvSize)) != 1) throw std::runtime_error("no random bytes for the IV");
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int written = 0;
  int last = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), iv) != 1 ||
      EVP_EncryptUpdate(ctx.get(), iv + IvSize, &written, Bytes(plainText),
                        static_cast<int>(plainText.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), iv + IvSize + written, &last) != 1) {
    throw std::runtime_error("encryption failed");
  }
  out.resize(IvSize + static_cast<size_t>(written + last));
  return ToBase64(out);
}

std::string EncryptionUtil::Decrypt(std::string_view cipherText, std::string_view key) {
  CheckKey(key);
  // Mirrors Encrypt, which turns an empty text into "" with no IV.
  if (cipherText.empty()) return "";
  const auto raw = FromBase64(cipherText);
  if (!raw) throw DecryptError("not Base64");
  // CBC output is whole blocks after the IV; anything else is damaged.
  if (raw->size() < 2 * IvSize || raw->size() % IvSize != 0) throw DecryptError("bad cipher length");
  const auto* iv = Bytes(*raw);
  const int bodySize = static_cast<int>(raw->size() - IvSize);
  std::string plain(static_cast<size_t>(bodySize), '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int written = 0;
  int last = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), iv) != 1 ||
      EVP_DecryptUpdate(ctx.get(), out, &written, iv + IvSize, bodySize) != 1) {
    throw DecryptError("decryption failed");
  }
  // A wrong key or a damaged last block shows up here as bad padding.
  if (EVP_DecryptFinal_ex(ctx.get(), out + written, &last) != 1) throw DecryptError("bad padding");
  // The last block is held back until the final call, which strips its padding: a 32-byte body
  // from 20 bytes of text gives 16 and then 4.
  plain.resize(static_cast<size_t>(written + last));
  return plain;
}

std::string EncryptionUtil::ToBase64(std::string_view bytes) {
  // Every started group of 3 bytes becomes 4 characters, so 48 bytes need 64. The extra byte takes
  // the closing zero that EVP_EncodeBlock writes but leaves out of its count.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> EncryptionUtil::FromBase64(std::string_view text) {
  // EVP_DecodeBlock skips leading and trailing blanks but would also read an unpadded or broken
  // tail; only whole, well-formed quads are accepted.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.remove_suffix(1);
  }
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  // Only the last two places may hold "="; the loop below rejects one anywhere else. A quad ending
  // in "==" decodes to 3 bytes, of which 1 remains once the padding is taken off.
  size_t padding = 0;
  if (text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  for (size_t i = 0; i < text.size() - padding; ++i) {
    const char c = text[i];
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    if (!ok) return std::nullopt;
  }
  std::string out(3 * text.size() / 4, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                                static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts each "=" as a zero byte of data.
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

}  // namespace ZUserData
