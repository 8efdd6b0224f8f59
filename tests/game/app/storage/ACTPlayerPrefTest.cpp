/*
 * Pins how ACTPlayerPref keeps scrambled integers in one flat list of strings, with each key at an
 * even index and its value right after it. The static helper reads the list from a registered
 * owner and hands back a whole new list after a change, which FakeOwner stores and counts. Tests
 * of odd list shapes pass plain vectors instead and need no owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/storage/ACT.h"
#include "game/app/storage/ACTPlayerPref.h"

using ACTHelper::ACT;
using ACTHelper::ACTPlayerPref;

namespace {

// Holds the list the way the profile does and counts the hand-backs.
class FakeOwner : public ACTHelper::IACTPlayerPrefsOwner {
 public:
  const std::vector<std::string>& ACTPlayerPrefs() const override { return list; }
  void SaveACTPlayerPrefs(std::vector<std::string> newList) override {
    list = std::move(newList);
    ++saves;
  }
  std::vector<std::string> list;
  int saves = 0;
};

class ACTPlayerPrefTest : public ::testing::Test {
 protected:
  void SetUp() override { ACTPlayerPref::SetOwner(&owner); }
  // The registered pointer is static while owner dies with the fixture, so leaving it set would
  // let it dangle after the test.
  void TearDown() override { ACTPlayerPref::SetOwner(nullptr); }
  FakeOwner owner;
};

TEST_F(ACTPlayerPrefTest, NewKeyAppendsOnePairAndLaterSetsChangeOnlyTheValue) {
  ACTPlayerPref::SetInt("pf_playfab_stars_encrypt", 12);
  ASSERT_EQ(owner.list.size(), 2u);
  EXPECT_EQ(owner.list[0], "pf_playfab_stars_encrypt");
  EXPECT_EQ(owner.list[1], ACT::Encrypt(12));
  EXPECT_EQ(owner.saves, 1);

  ACTPlayerPref::SetInt("pf_playfab_best_score_encrypt", 900);
  ACTPlayerPref::SetInt("pf_playfab_stars_encrypt", 13);
  // Stars was set last but keeps its first place: an existing key is overwritten where it stands,
  // and only a new key is appended.
  EXPECT_EQ(owner.list, (std::vector<std::string>{"pf_playfab_stars_encrypt", ACT::Encrypt(13),
                                                  "pf_playfab_best_score_encrypt", ACT::Encrypt(900)}));
  EXPECT_EQ(ACTPlayerPref::GetInt("pf_playfab_stars_encrypt", -1), 13);
  EXPECT_EQ(ACTPlayerPref::GetInt("pf_playfab_best_score_encrypt", -1), 900);
  EXPECT_EQ(owner.saves, 3);
}

TEST_F(ACTPlayerPrefTest, AbsentKeyGivesTheDefaultWithoutTouchingTheList) {
  owner.list = {"a", ACT::Encrypt(1)};
  EXPECT_EQ(ACTPlayerPref::GetInt("missing", 77), 77);
  EXPECT_FALSE(ACTPlayerPref::HasValue("missing"));
  // A missing key reads as empty text, so only HasValue tells it apart from a stored empty value.
  EXPECT_EQ(ACTPlayerPref::GetValue("missing"), "");
  EXPECT_EQ(owner.list.size(), 2u);
  EXPECT_EQ(owner.saves, 0);
}

TEST_F(ACTPlayerPrefTest, ListShapes) {
  // Keys count only at even indices and only with a partner. In {"other", "k"} the "k" sits at
  // index 1 and is a value; in {"a", "1", "k"} it sits at index 2 with nothing after it.
  const struct {
    const char* what;
    std::vector<std::string> list;
    bool has;
    std::string value;
  } cases[] = {
      {"empty list", {}, false, ""},
      {"key at a value position is not a key", {"other", "k"}, false, ""},
      {"dangling key without a value", {"a", "1", "k"}, false, ""},
      {"first of two pairs wins", {"k", "x", "k", "y"}, true, "x"},
      {"second pair", {"a", "1", "k", "7"}, true, "7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ACTPlayerPref::HasValue(c.list, "k"), c.has) << c.what;
    EXPECT_EQ(ACTPlayerPref::GetValue(c.list, "k"), c.value) << c.what;
  }
}

TEST_F(ACTPlayerPrefTest, SavingKeepsPairsAligned) {
  std::vector<std::string> duplicated{"k", "x", "k", "y"};
  ACTPlayerPref::SaveValue(duplicated, "k", "z");
  // Saving updates both duplicates, although reading takes just the first pair.
  EXPECT_EQ(duplicated, (std::vector<std::string>{"k", "z", "k", "z"}));

  // A damaged list of odd length gets its dangling entry completed, so the pairs stay aligned.
  std::vector<std::string> odd{"a", "1", "k"};
  ACTPlayerPref::SaveValue(odd, "k", "5");
  EXPECT_EQ(odd, (std::vector<std::string>{"a", "1", "k", "5"}));
  // Without the filler "0", the new "k" would land at index 3 and be taken for the value of "b".
  std::vector<std::string> oddOther{"a", "1", "b"};
  ACTPlayerPref::SaveValue(oddOther, "k", "5");
  EXPECT_EQ(oddOther, (std::vector<std::string>{"a", "1", "b", "0", "k", "5"}));
}

TEST(ACTPlayerPrefWithoutOwner, ReadsDefaultsAndDropsWrites) {
  // Clears the owner itself because this test does not use the fixture. The write of 4 is dropped,
  // so the read gives the default 9.
  ACTPlayerPref::SetOwner(nullptr);
  ACTPlayerPref::SetInt("k", 4);
  EXPECT_EQ(ACTPlayerPref::GetInt("k", 9), 9);
}

}  // namespace
