/*
 * Checks how the saved game is kept as enciphered text under one preferences key, and how an older
 * file is moved into it. Save and Get are tried on the shared store and on a second store opened
 * from the same file. MoveOlderFileOnce runs against a good, an empty, a gameless and an
 * unreadable file; after each of these the older path is gone and a stored flag blocks another
 * move.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/storage/EncryptionUtil.h"
#include "game/app/storage/StorageTestSupport.h"
#include "game/gameplay/savegame/SaveGameHelper.h"

namespace {

using ZUserData::EncryptionUtil;

class SaveGameHelperTest : public mosaro_test::TempFolderTest {
 protected:
  // An older saved-game file as earlier versions wrote it.
  void WriteOlderFile(bool hasSaved, int score) {
    // Holds just three of the older format's keys; the remaining fields rely on the reader filling
    // in defaults.
    const nlohmann::json older = {{"HasSaved", hasSaved}, {"Score", score}, {"Duration", 3.5}};
    ASSERT_TRUE(engine::files::WriteAtomic(OlderFile(), EncryptionUtil::Encrypt(older.dump())));
  }
  std::filesystem::path OlderFile() const { return dir / "2749942636713470"; }
};

TEST_F(SaveGameHelperTest, StoresTheRecordEncipheredUnderItsKey) {
  SaveGameHelper helper;
  EXPECT_FALSE(helper.Get().HasSaved);  // a fresh installation restores nothing
  GameData data;
  data.HasSaved = true;
  data.Score = 131;
  data.Duration = 74.5f;
  ASSERT_TRUE(helper.Save(data));

  const std::string stored = engine::PlayerPrefs::GetString("gameplay_data");
  // Not readable in the clear. (A short number could turn up in Base64 text by chance; a field name
  // of eight letters practically cannot.)
  EXPECT_EQ(stored.find("HasSaved"), std::string::npos);
  EXPECT_EQ(EncryptionUtil::Decrypt(stored), GameData::ToJson(data));

  // Durable: a new store on the same file reads it back.
  engine::KeyValueStore reopened(dir / "prefs.json");
  const GameData back = SaveGameHelper("gameplay_data", reopened).Get();
  EXPECT_TRUE(back.HasSaved);
  EXPECT_EQ(back.Score, 131);
  EXPECT_FLOAT_EQ(back.Duration, 74.5f);
}

// A value that cannot be deciphered moves to a second key with the ending .corrupt. The original
// key is removed, so later reads find no saved game, and one warning is logged.
TEST_F(SaveGameHelperTest, UndecipherableValueIsKeptAsideAndNothingIsRestored) {
  engine::PlayerPrefs::SetString("gameplay_data", "garbage!");
  SaveGameHelper helper;
  EXPECT_FALSE(helper.Get().HasSaved);
  EXPECT_EQ(engine::PlayerPrefs::GetString("gameplay_data.corrupt"), "garbage!");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("gameplay_data"));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SaveGameHelperTest, OlderFileIsMovedOnceAndNeverAgain) {
  WriteOlderFile(true, 880);
  SaveGameHelper helper;
  EXPECT_TRUE(helper.MoveOlderFileOnce(OlderFile()));
  EXPECT_FALSE(std::filesystem::exists(OlderFile()));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveGameHelper::MovedFlagKey), 1);
  // The older keys were converted on the way: Get reads the moved record like one written by Save.
  GameData moved = helper.Get();
  EXPECT_TRUE(moved.HasSaved);
  EXPECT_EQ(moved.Score, 880);
  EXPECT_FLOAT_EQ(moved.Duration, 3.5f);

  // The game goes on and is saved; an older file that reappears is not moved again.
  moved.Score = 900;
  helper.Save(moved);
  WriteOlderFile(true, 5);
  // The flag decides, not the file: the newer score 900 stays, and the reappeared file is left
  // where it is.
  EXPECT_FALSE(helper.MoveOlderFileOnce(OlderFile()));
  EXPECT_TRUE(std::filesystem::exists(OlderFile()));
  EXPECT_EQ(helper.Get().Score, 900);
}

// True from the move means the file was dealt with, not that a game was found: no record is stored
// for an empty file or for one whose HasSaved is false.
TEST_F(SaveGameHelperTest, OlderFileWithoutAGameIsDropped) {
  for (const bool empty : {true, false}) {
    // Also clears the moved flag from the first round, which would otherwise block the second
    // move.
    engine::PlayerPrefs::DeleteAll();
    if (empty) {
      ASSERT_TRUE(engine::files::WriteAtomic(OlderFile(), ""));
    } else {
      WriteOlderFile(false, 50);
    }
    SaveGameHelper helper;
    EXPECT_TRUE(helper.MoveOlderFileOnce(OlderFile()));
    EXPECT_FALSE(std::filesystem::exists(OlderFile()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("gameplay_data"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveGameHelper::MovedFlagKey), 1);
  }
}

// The bytes are kept unchanged beside the old path with the ending .corrupt. The flag is set even
// though nothing could be moved, so the next start does not try again.
TEST_F(SaveGameHelperTest, UnreadableOlderFileIsKeptAsideAndNotRetried) {
  ASSERT_TRUE(engine::files::WriteAtomic(OlderFile(), "not enciphered"));
  SaveGameHelper helper;
  EXPECT_TRUE(helper.MoveOlderFileOnce(OlderFile()));
  EXPECT_FALSE(std::filesystem::exists(OlderFile()));
  EXPECT_EQ(engine::files::ReadAll(OlderFile().string() + ".corrupt"), "not enciphered");
  EXPECT_FALSE(helper.Get().HasSaved);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveGameHelper::MovedFlagKey), 1);
}

}  // namespace
