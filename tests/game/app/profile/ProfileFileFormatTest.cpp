// The profile file read by an independent tool: the openssl command line, not our own code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildSettings.h"
#include "engine/storage/Files.h"
#include "game/app/profile/ProfileTestSupport.h"
#include "game/app/storage/EncryptionUtil.h"

namespace {

std::string Hex(std::string_view bytes) {
  std::string out;
  for (const unsigned char c : bytes) out += fmt::format("{:02x}", c);
  return out;
}

using ProfileFileFormat = mosaro_test::ProfileTest;

TEST_F(ProfileFileFormat, OpensslDecryptsTheProfileFile) {
  if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command here";
  profile->AddCoin(23);
  profile->SetTheme("theme_001");
  profile->forceSave();

  // Strip the Base64 layer and split off the IV; the rest goes to openssl as raw ciphertext.
  const std::string text = engine::files::ReadAll(ProfileFile()).value();
  const auto raw = ZUserData::EncryptionUtil::FromBase64(text);
  ASSERT_TRUE(raw.has_value());
  ASSERT_GT(raw->size(), 16u);
  // A fixed folder of our own (not taken from the environment), so the command holds no outside text.
  const std::filesystem::path work = "/tmp/mosaro_openssl_" + std::to_string(::getpid());
  std::filesystem::create_directories(work);
  const auto cipherFile = work / "cipher.bin";
  const auto plainFile = work / "plain.json";
  ASSERT_TRUE(engine::files::WriteAtomic(cipherFile, std::string_view(*raw).substr(16)));

  const std::string command =
      fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -in {} -out {}", Hex(MOSARO_CIPHER_KEY),
                  Hex(std::string_view(*raw).substr(0, 16)), cipherFile.string(), plainFile.string());
  ASSERT_EQ(std::system(command.c_str()), 0);

  const std::string plain = engine::files::ReadAll(plainFile).value_or("");
  std::filesystem::remove_all(work);
  const auto json = nlohmann::json::parse(plain);
  EXPECT_EQ(json["Coins"], 123);
  EXPECT_EQ(json["CurrentTheme"], "theme_001");
  EXPECT_EQ(json["Themes"], nlohmann::json::parse(R"(["theme_010","theme_001"])"));
  // Compact JSON, no byte-order mark.
  EXPECT_EQ(plain.front(), '{');
  EXPECT_EQ(plain.find('\n'), std::string::npos);
  EXPECT_EQ(plain.find(": "), std::string::npos);
}

}  // namespace
