// The cipher of the record files and enciphered stored values: AES-256-CBC, Base64 text.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ZUserData {

// Raised when a text cannot be deciphered (bad Base64, too short, wrong key or damaged content).
class DecryptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Enciphers texts as Base64 of a fresh 16-byte IV followed by the AES-256-CBC ciphertext (PKCS#7
// padding) of their UTF-8 bytes. Every file and value of the game uses the build's key.
class EncryptionUtil {
 public:
  // Length of the key in bytes (AES-256).
  static constexpr size_t KeySize = 32;
  // Length of the initialisation vector in bytes.
  static constexpr size_t IvSize = 16;

  // The enciphered form of a text under the build's key; "" for an empty text.
  static std::string Encrypt(std::string_view plainText);
  // The text behind an enciphered form; "" for an empty text. Throws DecryptError when it fails.
  static std::string Decrypt(std::string_view cipherText);
  // As Decrypt, but nothing instead of an exception.
  static std::optional<std::string> TryDecrypt(std::string_view cipherText);

  // The same with an explicit 32-byte key (tools and tests that check foreign keys).
  static std::string Encrypt(std::string_view plainText, std::string_view key);
  static std::string Decrypt(std::string_view cipherText, std::string_view key);

  // Standard Base64 with padding, and its inverse (nothing for text that is not Base64).
  static std::string ToBase64(std::string_view bytes);
  static std::optional<std::string> FromBase64(std::string_view text);
};

}  // namespace ZUserData
