/*
 * Checks settings storage, atomic file writes and resource lookup against real files. Each test
 * gets its own empty folder from TempDir, which both suites use through aliases. Stores are closed
 * and reopened on the same path to prove what reached the disk.
 */
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

// A fresh folder per test, removed afterwards.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mosaro_prefs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same folder name can come up again in a later run, so leftovers are cleared first;
    // remove_all accepts a path that does not exist.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

using PlayerPrefsStore = TempDir;

TEST_F(PlayerPrefsStore, ValuesAreDurableOnlyAfterSave) {
  const fs::path file = dir / "prefs.json";
  {
    KeyValueStore store(file);
    store.SetInt("coins", 50);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ann");
    EXPECT_EQ(store.GetInt("coins"), 50);  // visible at once
    ASSERT_TRUE(store.Save());
    // Set after Save, and the scope ends without another one: destroying the store must not write
    // it.
    store.SetInt("unsaved", 7);
  }
  KeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetInt("coins"), 50);
  EXPECT_FLOAT_EQ(reopened.GetFloat("volume"), 0.25f);
  EXPECT_EQ(reopened.GetString("name"), "Ann");
  EXPECT_FALSE(reopened.HasKey("unsaved"));
}

TEST_F(PlayerPrefsStore, WrongTypeOrMissingKeyGivesFallback) {
  KeyValueStore store;
  store.SetString("k", "text");
  // The stored text is not converted; a value of another type gives the fallback just as an absent
  // key does.
  EXPECT_EQ(store.GetInt("k", -3), -3);
  EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
  store.SetInt("k", 4);  // a key holds one type at a time
  EXPECT_EQ(store.GetString("k", "none"), "none");
  store.DeleteKey("k");
  EXPECT_FALSE(store.HasKey("k"));
}

TEST_F(PlayerPrefsStore, TruncatedFileIsKeptAsideAndStoreStartsEmpty) {
  const fs::path file = dir / "prefs.json";
  {
    KeyValueStore store(file);
    store.SetInt("a", 1);
    store.SetString("b", "two");
    ASSERT_TRUE(store.Save());
  }
  const auto full = engine::files::ReadAll(file);
  ASSERT_TRUE(full);
  // Half the text leaves the JSON unclosed. The temporary stream closes at the end of the
  // statement, so the cut file is on disk before the store reads it.
  std::ofstream(file, std::ios::trunc) << full->substr(0, full->size() / 2);

  KeyValueStore reopened(file);
  EXPECT_FALSE(reopened.HasKey("a"));
  EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt"));
  // The store stays usable after the damaged file is set aside, and the next Save writes a
  // readable file at the usual path.
  reopened.SetInt("a", 9);
  ASSERT_TRUE(reopened.Save());
  EXPECT_EQ(KeyValueStore(file).GetInt("a"), 9);
}

TEST_F(PlayerPrefsStore, AtomicWriteLeavesNoTemporaryFiles) {
  ASSERT_TRUE(engine::files::WriteAtomic(dir / "sub" / "f.txt", "hello"));
  ASSERT_TRUE(engine::files::WriteAtomic(dir / "sub" / "f.txt", "again"));
  EXPECT_EQ(*engine::files::ReadAll(dir / "sub" / "f.txt"), "again");
  // The first write also had to create the folder. One entry means just f.txt; a leftover
  // temporary file would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), fs::directory_iterator{}), 1);
}

using ResourceLookup = TempDir;

TEST_F(ResourceLookup, FindsByNameWithExtensionsAndRefusesEscapes) {
  fs::create_directories(dir / "assets" / "data");
  std::ofstream(dir / "assets" / "data" / "shop_config.json") << "{}";
  std::ofstream(dir / "secret.txt") << "x";
  engine::Resources::SetRoot(dir / "assets");
  EXPECT_EQ(engine::Resources::LoadText("data/shop_config"), "{}");
  EXPECT_FALSE(engine::Resources::Find("../secret"));
  // secret.txt exists, so an empty result here means that an absolute path outside the root is
  // refused, not that the file was not found.
  EXPECT_FALSE(engine::Resources::Find((dir / "secret.txt").string()));
  EXPECT_FALSE(engine::Resources::Find("data/missing"));
}

}  // namespace
