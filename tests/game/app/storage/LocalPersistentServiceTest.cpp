/*
 * Exercises a service that keeps one JSON record in a file, and its recovery when that file is
 * missing, empty or unreadable. Load decrypts and parses the file into a Record through from_json;
 * if that cannot be done, it starts a fresh record, applies the first-values callback and writes
 * the result back. The base fixture gives each test its own folder and collects the warnings that
 * recovery logs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BuildSettings.h"
#include "engine/storage/Files.h"
#include "game/app/storage/EncryptionUtil.h"
#include "game/app/storage/LocalPersistentService.h"
#include "game/app/storage/StorageTestSupport.h"

namespace {

// A small record: one field with a non-zero initial value, one list.
struct Record {
  // Being non-zero, it shows whether a key missing from the file left the field alone or reset it.
  int Count = 5;
  std::vector<std::string> Names;
};

void to_json(nlohmann::json& json, const Record& r) {
  json = {{"Count", r.Count}, {"Names", r.Names}};
}
void from_json(const nlohmann::json& json, Record& r) {
  // A missing key leaves the field as it was, but a value of the wrong type makes the whole load
  // fail, as the "many" case below shows.
  ZUserData::ReadField(json, "Count", r.Count);
  ZUserData::ReadField(json, "Names", r.Names);
}

using Service = ZUserData::LocalPersistentService<Record>;

class LocalPersistentServiceTest : public mosaro_test::TempFolderTest {
 protected:
  std::filesystem::path File() const { return dir / "record"; }
  // The marker text lets a comparison fail readably when the file does not exist.
  std::string FileText() const { return engine::files::ReadAll(File()).value_or("<missing>"); }
  // Applied to fresh records only; a file that loads well keeps its own Names.
  static void FirstValues(Record& r) { r.Names = {"first"}; }
};

TEST_F(LocalPersistentServiceTest, MissingFileStartsAFreshRecordAndWritesIt) {
  Service service(File(), true, FirstValues);
  // Constructing the service reads nothing, so there is no record until Load.
  EXPECT_EQ(service.Get(), nullptr);
  service.Load();
  ASSERT_NE(service.Get(), nullptr);
  EXPECT_EQ(service.Get()->Count, 5);
  EXPECT_EQ(service.Get()->Names, std::vector<std::string>{"first"});
  EXPECT_EQ(ZUserData::EncryptionUtil::Decrypt(FileText()), R"({"Count":5,"Names":["first"]})");
  // The raw form is plain JSON even though the file holds cipher text.
  EXPECT_EQ(service.ToRaw(), R"({"Count":5,"Names":["first"]})");
}

TEST_F(LocalPersistentServiceTest, ReloadsWhatWasSavedAndKeepsInitialValuesForMissingKeys) {
  ASSERT_TRUE(
      engine::files::WriteAtomic(File(), ZUserData::EncryptionUtil::Encrypt(R"({"Names":["a","b"]})")));
  Service service(File(), true, FirstValues);
  service.Load();
  EXPECT_EQ(service.Get()->Count, 5);
  EXPECT_EQ(service.Get()->Names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(service.WriteCount(), 0);  // a good file is not rewritten
}

TEST_F(LocalPersistentServiceTest, LoadTwiceKeepsTheFirstRecordAndDoesNotReadAgain) {
  Service service(File(), false, nullptr);
  service.Load();
  // 9 is neither the initial 5 nor the 1 put in the file below, so a second read or a reset would
  // both show.
  service.Get()->Count = 9;
  ASSERT_TRUE(engine::files::WriteAtomic(File(), R"({"Count":1})"));
  service.Load();
  EXPECT_EQ(service.Get()->Count, 9);
}

TEST_F(LocalPersistentServiceTest, EmptyDecryptedTextStartsAFreshRecord) {
  ASSERT_TRUE(engine::files::WriteAtomic(File(), ""));
  Service service(File(), true, FirstValues);
  service.Load();
  EXPECT_EQ(service.Get()->Names, std::vector<std::string>{"first"});
  // An empty file counts as no record rather than a damaged one, so nothing is set aside.
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".corrupt"));
  EXPECT_NE(FileText(), "");
}

TEST_F(LocalPersistentServiceTest, UnreadableFileIsKeptAsideAndAFreshRecordStarts) {
  // The cases fail at different stages: decrypting, parsing the JSON, converting a field and
  // expecting an object. All must end in the same recovery.
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"not enciphered", R"({"Count":1})"},
      {"enciphered with another key",
       ZUserData::EncryptionUtil::Encrypt(R"({"Count":1})", "0123456789abcdef0123456789abcdef")},
      {"enciphered non-JSON", ZUserData::EncryptionUtil::Encrypt("Count=1")},
      {"wrong field type", ZUserData::EncryptionUtil::Encrypt(R"({"Count":"many"})")},
      {"not an object", ZUserData::EncryptionUtil::Encrypt("[1,2]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the copy left by the previous case, so that the check below sees only this one's.
    std::filesystem::remove(File().string() + ".corrupt");
    ASSERT_TRUE(engine::files::WriteAtomic(File(), c.content));
    warnings.clear();
    Service service(File(), true, FirstValues);
    service.Load();
    EXPECT_EQ(service.Get()->Count, 5);
    EXPECT_EQ(service.Get()->Names, std::vector<std::string>{"first"});
    // The copy must hold the original bytes, so that the player's data can still be examined or
    // recovered.
    EXPECT_EQ(engine::files::ReadAll(File().string() + ".corrupt"), c.content);
    EXPECT_EQ(ZUserData::EncryptionUtil::Decrypt(FileText()), R"({"Count":5,"Names":["first"]})");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("kept aside"), std::string::npos);
    // The key must not leak into the log through the warning.
    EXPECT_EQ(warnings[0].find(MOSARO_CIPHER_KEY), std::string::npos);
  }
}

TEST_F(LocalPersistentServiceTest, SetRawReplacesAndWrites) {
  Service service(File(), true, nullptr);
  service.Load();
  service.SetRaw(R"({"Count":42})");
  EXPECT_EQ(service.Get()->Count, 42);
  // A second service on the same file proves that SetRaw reached the disk and not only memory.
  Service reread(File(), true, nullptr);
  reread.Load();
  EXPECT_EQ(reread.Get()->Count, 42);
  EXPECT_THROW(service.SetRaw("{"), nlohmann::json::exception);
  // Text that fails to parse throws before the current record is replaced.
  EXPECT_EQ(service.Get()->Count, 42);
}

}  // namespace
