/*
 * Drives a profile through coins, themes, purchases and saving, and checks its values, the topics
 * it publishes, the calls it makes to the cloud and the encrypted JSON file. The recorded topics
 * and calls pile up during a test, so they are cleared before a step whose effects are counted. A
 * change reaches the file after a delay that RunFor plays through, or at once through saver->Flush
 * or the profile's destruction. Open then starts a profile from that file. Tests that plant their
 * own file reset the profile first, so that its final write cannot replace the planted content.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/profile/ProfileTestSupport.h"
#include "game/app/storage/ACTPlayerPref.h"
#include "game/app/storage/EncryptionUtil.h"
#include "game/app/storage/XPlayerPrefs.h"

using Profile::EThemeColor;
using ZMBus::Topic;

namespace {

using ProfileServiceTest = mosaro_test::ProfileTest;

// Reads what is on disk, not what the profile holds in memory, so unsaved changes do not show. A
// missing file or broken JSON throws, which fails the test.
nlohmann::json FileJson(const std::filesystem::path& file) {
  return nlohmann::json::parse(ZUserData::EncryptionUtil::Decrypt(engine::files::ReadAll(file).value()));
}

TEST_F(ProfileServiceTest, FreshInstall) {
  EXPECT_EQ(profile->Coin(), 100);
  EXPECT_EQ(profile->RotateCount(), 0);
  EXPECT_EQ(profile->Themes(), (std::vector<std::string>{"theme_010", "theme_001"}));
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_010");
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Light);
  EXPECT_FALSE(profile->ShouldShowAds());
  EXPECT_FALSE(profile->IsPayingUser());
  EXPECT_EQ(profile->Data().TimeEndCountDownWatchAds > Profile::ProfileData::ZeroDate, true);
  // The first run writes the file at once.
  const auto file = FileJson(ProfileFile());
  EXPECT_EQ(file["Coins"], 100);
  EXPECT_EQ(file["CurrentTheme"], "theme_010");

  // Ads are held back until the tutorial is passed. The request to initialise them holds only
  // after the first pass; a second pass withdraws it.
  profile->PassTutorial();
  EXPECT_TRUE(profile->ShouldShowAds());
  EXPECT_TRUE(profile->ShouldInitAdsAfterTutorial());
  profile->PassTutorial();
  EXPECT_FALSE(profile->ShouldInitAdsAfterTutorial());
  // Removing ads wins over the passed tutorial.
  profile->SetRemoveAds(true);
  EXPECT_FALSE(profile->ShouldShowAds());
}

TEST_F(ProfileServiceTest, WrittenRecordHasEveryFieldUnderItsName) {
  const auto file = FileJson(ProfileFile());
  const std::vector<std::string> keys = {"BestScore",
                                         "Coins",
                                         "TapFirstTimeWatchAds",
                                         "NeedShowRating",
                                         "IsFirstTimeShowRating",
                                         "IsRemoveAds",
                                         "IsRemoveAdsGameCenter",
                                         "IsRestoreIAP",
                                         "IsReceivedCoinsFromRemoveAd",
                                         "TimeEndCountDownWatchAds",
                                         "CurrentTheme",
                                         "Themes",
                                         "ThemeColor",
                                         "TutorialPlayTimes",
                                         "DidSignInSuccess",
                                         "ACTPlayerPrefs",
                                         "RotateCount",
                                         "TotalIAP"};
  // The equal size together with the loop below proves an exact match: no field is missing and
  // none is extra. A new field in the record has to be added to this list.
  EXPECT_EQ(file.size(), keys.size());
  for (const auto& key : keys) EXPECT_TRUE(file.contains(key)) << key;
  EXPECT_EQ(file["ThemeColor"], 0);  // enums as integers
  EXPECT_EQ(file["TapFirstTimeWatchAds"], true);
}

TEST_F(ProfileServiceTest, SpendingCoinsAt49And50) {
  // The two balances sit on either side of the price of 50: 49 is refused whole, with no partial
  // spending and no event, and 50 is spent down to 0.
  const struct {
    int32_t balance;
    int32_t after;
    size_t publishes;
  } cases[] = {{49, 49, 0}, {50, 0, 1}};
  for (const auto& c : cases) {
    // SyncCoin only prepares the balance, so the records are cleared after it and hold nothing but
    // the effects of spending.
    profile->SyncCoin(c.balance);
    topics.topics.clear();
    cloud.calls.clear();
    profile->CosumeCoin(50);
    EXPECT_EQ(profile->Coin(), c.after) << c.balance;
    EXPECT_EQ(topics.topics.size(), c.publishes) << c.balance;
    EXPECT_EQ(cloud.calls.size(), c.publishes) << c.balance;
  }
  // The lists still hold the results of the last case, the successful one.
  EXPECT_EQ(topics.topics, std::vector<Topic>{Topic::COIN_CHANGE});
  EXPECT_EQ(cloud.calls, std::vector<std::string>{"SetNeedSyncCoin(true)"});
}

TEST_F(ProfileServiceTest, AddCoinPublishesAndMarksForSync) {
  profile->AddCoin(25);
  // A negative amount is accepted and publishes like any other: 100 + 25 - 5 = 120.
  profile->AddCoin(-5);
  EXPECT_EQ(profile->Coin(), 120);
  EXPECT_EQ(topics.topics, (std::vector<Topic>{Topic::COIN_CHANGE, Topic::COIN_CHANGE}));
  EXPECT_EQ(cloud.calls, (std::vector<std::string>{"SetNeedSyncCoin(true)", "SetNeedSyncCoin(true)"}));
  profile->SyncCoin(7);  // the reconcile itself does not mark for sync
  EXPECT_EQ(cloud.calls.size(), 2u);
  // From the largest 32-bit value, adding 10 must stay there; plain addition would overflow, which
  // is undefined for signed integers.
  profile->SyncCoin(std::numeric_limits<int32_t>::max());
  profile->AddCoin(10);
  EXPECT_EQ(profile->Coin(), std::numeric_limits<int32_t>::max());
}

TEST_F(ProfileServiceTest, RotateCounts) {
  // The rows share one profile and depend on their order: the count stays 0 for three rows, then
  // goes to 2, 1 and 40. Only changes made by AddRotateCount and UseRotateCount are marked for
  // sync.
  const struct {
    const char* what;
    std::function<void(Profile::ProfileService&)> act;
    int32_t expected;
    bool marked;
  } cases[] = {
      {"add 0 is ignored", [](auto& p) { p.AddRotateCount(0); }, 0, false},
      {"add -3 is ignored", [](auto& p) { p.AddRotateCount(-3); }, 0, false},
      {"use with none left", [](auto& p) { p.UseRotateCount(); }, 0, false},
      {"add 2", [](auto& p) { p.AddRotateCount(2); }, 2, true},
      {"use one", [](auto& p) { p.UseRotateCount(); }, 1, true},
      {"sync sets without marking", [](auto& p) { p.SyncRotateCount(40); }, 40, false},
  };
  for (const auto& c : cases) {
    cloud.calls.clear();
    c.act(*profile);
    EXPECT_EQ(profile->RotateCount(), c.expected) << c.what;
    EXPECT_EQ(cloud.calls,
              c.marked ? std::vector<std::string>{"SetNeedSyncRotate(true)"} : std::vector<std::string>{})
        << c.what;
  }
  // Unlike coins, rotate counts publish no topic, so a view cannot rely on one to refresh.
  EXPECT_TRUE(topics.topics.empty());
}

TEST_F(ProfileServiceTest, BestScore) {
  profile->SetAllTimeBestScore(500);
  profile->SetAllTimeBestScore(499);  // lower: nothing
  profile->SetAllTimeBestScore(500);  // equal: posted again
  EXPECT_EQ(profile->AllTimeBestScore(), 500);
  // Three calls give two posts: the check drops lower scores only, so repeating the best score
  // sends it again.
  EXPECT_EQ(cloud.calls,
            (std::vector<std::string>{"PostAllTimeBestScore(500)", "PostAllTimeBestScore(500)"}));
}

TEST_F(ProfileServiceTest, PurchaseTotalRoundsEachPriceUp) {
  // Each price is rounded up before it is added: 1 + 5 + 2 = 8. Rounding the sum of 7.00 instead
  // would give 7.
  profile->AddIAPValue(0.99f);
  profile->AddIAPValue(4.01f);
  profile->AddIAPValue(2.0f);
  EXPECT_EQ(profile->TotalIAP(), 8);
  // The cloud receives the running total, not the single price.
  EXPECT_EQ(cloud.calls.back(), "SetTotalIAP(8)");
  EXPECT_TRUE(profile->IsPayingUser());
}

TEST_F(ProfileServiceTest, PayingUserFromOfferFlags) {
  for (const char* flag : {"has_bought_special_offer", "has_bought_tnm_special_offer"}) {
    // Wiping the preferences on each round removes the flag set before, so each flag is shown to
    // be enough by itself, without any purchase total.
    engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(profile->IsPayingUser());
    XPlayerPrefs::SetBool(flag, true);
    EXPECT_TRUE(profile->IsPayingUser()) << flag;
  }
}

TEST_F(ProfileServiceTest, TutorialBorrowsTheDefaultTheme) {
  // SetTheme does not ask for ownership: theme_003 is not among the starting themes.
  profile->SetTheme("theme_003");
  profile->SwitchThemeColor(false);
  topics.topics.clear();
  cloud.calls.clear();

  std::string savedTheme;
  EThemeColor savedColor = EThemeColor::Light;
  // Both arguments are outputs: they receive the player's theme and colour while the profile
  // switches to theme_010 and Light. The caller has to keep them for the revert.
  profile->SetThemeForTutorial(savedTheme, savedColor);
  EXPECT_EQ(savedTheme, "theme_003");
  EXPECT_EQ(savedColor, EThemeColor::Night);
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_010");
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Light);

  profile->SetTheme("theme_001");  // chosen during the tutorial: remembered only
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_010");
  // The theme chosen during the loan wins over the handed-back theme_003, while the colour comes
  // from the saved argument.
  profile->RevertThemeAfterPlayTutorial(savedTheme, savedColor);
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_001");
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Night);
  // Borrowing, choosing and reverting stay silent, so neither listeners nor the cloud ever see the
  // temporary theme.
  EXPECT_TRUE(topics.topics.empty());
  EXPECT_TRUE(cloud.calls.empty());

  // Without a choice meanwhile, the handed-back theme returns; after the loan SetTheme publishes.
  profile->SetThemeForTutorial(savedTheme, savedColor);
  profile->RevertThemeAfterPlayTutorial(savedTheme, savedColor);
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_001");
  // With the loan over, the same call takes effect at once and is announced again.
  profile->SetTheme("theme_010");
  EXPECT_EQ(topics.topics, std::vector<Topic>{Topic::CHANGE_THEME});
  EXPECT_EQ(cloud.calls, std::vector<std::string>{"UpdateTheme(theme_010)"});
}

TEST_F(ProfileServiceTest, BuyingThemes) {
  // A night theme switches the colour to night.
  profile->SyncCoin(800);
  topics.topics.clear();
  // The price is 500: 800 - 500 leaves 300. The theme is bought, made current and added to the
  // owned list in one call.
  profile->BuyAndSetNewTheme("theme_005");
  EXPECT_EQ(profile->Coin(), 300);
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_005");
  EXPECT_TRUE(profile->CheckExistedTheme("theme_005"));
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Night);
  // Coins are announced before the theme, so a listener to the theme change already finds the new
  // balance.
  EXPECT_EQ(topics.topics, (std::vector<Topic>{Topic::COIN_CHANGE, Topic::CHANGE_THEME}));
  // The cloud sees a different order: the current theme first, then the spending, then the
  // ownership. The purchase goes out as ConsumeCoin and not as a mark for coin sync.
  EXPECT_EQ(cloud.calls,
            (std::vector<std::string>{"UpdateTheme(theme_005)", "ConsumeCoin(500)", "AddTheme(theme_005)"}));

  // A light theme bought in night mode stays in night mode.
  profile->BuyAndSetNewTheme("theme_003");
  // The balance of 300 equals the price, which is enough.
  EXPECT_EQ(profile->Coin(), 0);
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_003");
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Night);

  // Owned, too dear or unknown: nothing changes.
  catalogue["theme_007"] = {"theme_007", 1, 0};
  topics.topics.clear();
  cloud.calls.clear();
  // Each id fails for its own reason: theme_005 is owned, theme_007 costs 1 with 0 coins left, and
  // theme_999 is not in the catalogue.
  for (const char* id : {"theme_005", "theme_007", "theme_999"}) profile->BuyAndSetNewTheme(id);
  EXPECT_EQ(profile->Coin(), 0);
  EXPECT_EQ(profile->GetCurrentThemeId(), "theme_003");
  // The two starting themes plus the two bought ones.
  EXPECT_EQ(profile->Themes().size(), 4u);
  EXPECT_TRUE(topics.topics.empty());
  EXPECT_TRUE(cloud.calls.empty());
}

TEST_F(ProfileServiceTest, AddingThemes) {
  profile->AddFreeTheme("theme_003");
  profile->AddFreeTheme("theme_003");  // owned: nothing
  profile->AddFreeTheme("theme_999");  // not in the catalogue: nothing
  EXPECT_EQ(profile->Themes(), (std::vector<std::string>{"theme_010", "theme_001", "theme_003"}));
  // AddFreeTheme changes the local list only; AddNewTheme below also tells the cloud. Neither
  // changes the current theme or publishes a topic.
  EXPECT_TRUE(cloud.calls.empty());
  profile->AddNewTheme("theme_012");
  EXPECT_EQ(profile->Themes().back(), "theme_012");
  EXPECT_EQ(cloud.calls, std::vector<std::string>{"AddTheme(theme_012)"});
  EXPECT_TRUE(topics.topics.empty());
}

TEST_F(ProfileServiceTest, ThemeColourSwitchPublishes) {
  // The argument selects light, so false means night.
  profile->SwitchThemeColor(false);
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Night);
  profile->SwitchThemeColor(true);
  EXPECT_EQ(profile->ThemeColor(), EThemeColor::Light);
  EXPECT_EQ(topics.topics, (std::vector<Topic>{Topic::CHANGE_THEME_COLOR, Topic::CHANGE_THEME_COLOR}));
}

TEST_F(ProfileServiceTest, TenChangesWithin30SecondsAreOneWrite) {
  const int before = profile->WriteCount();
  // Changes fall at 0, 2, up to 18 seconds, and the loop ends at 20 with nothing written yet.
  for (int i = 0; i < 10; ++i) {
    profile->AddCoin(1);
    RunFor(2.0);
  }
  EXPECT_EQ(profile->WriteCount(), before);
  EXPECT_EQ(FileJson(ProfileFile())["Coins"], 100);
  // This brings the clock to 30.1 seconds after the first change. The delay runs from that change
  // and later ones do not restart it; otherwise the write would wait until 48 seconds.
  RunFor(10.1);
  EXPECT_EQ(profile->WriteCount(), before + 1);
  EXPECT_EQ(FileJson(ProfileFile())["Coins"], 110);
  // The write covered all ten changes, so no second one follows.
  RunFor(60);
  EXPECT_EQ(profile->WriteCount(), before + 1);
}

TEST_F(ProfileServiceTest, PauseWritesAtOnceAndNoCoinIsLost) {
  const int before = profile->WriteCount();
  profile->AddCoin(40);
  RunFor(3);
  profile->AddCoin(2);  // in the very frame of the pause
  saver->Flush();       // what the saver does on pause or quit
  EXPECT_EQ(profile->WriteCount(), before + 1);
  // 100 + 40 + 2: the flush takes the change made just before it along with the one already
  // waiting.
  EXPECT_EQ(FileJson(ProfileFile())["Coins"], 142);
  RunFor(40);
  EXPECT_EQ(profile->WriteCount(), before + 1);  // the delayed save was cancelled

  // The next run starts from what was written.
  Open();
  // Reopening checks the whole round trip, from encrypting and writing to reading and decrypting.
  EXPECT_EQ(profile->Coin(), 142);
}

TEST_F(ProfileServiceTest, UnsavedChangesAreWrittenWhenTheProfileGoesAway) {
  profile->AddCoin(5);
  profile->SetDidSignInSuccess(true);  // rides along with the next write
  // Destroying the profile writes what is still pending; no time has passed here, so the delayed
  // save cannot have done it.
  profile.reset();
  Open();
  EXPECT_EQ(profile->Coin(), 105);
  EXPECT_TRUE(profile->DidSignInSuccess());
}

TEST_F(ProfileServiceTest, ScrambledIntegersLiveInTheRecord) {
  ACTHelper::ACTPlayerPref::SetInt("pf_playfab_stars_encrypt", 31);
  // The single key stored above leaves two entries in the record.
  EXPECT_EQ(profile->ACTPlayerPrefs().size(), 2u);
  saver->Flush();
  Open();
  // The fallback of 0 differs from the stored 31, so a lost value cannot pass unnoticed.
  EXPECT_EQ(ACTHelper::ACTPlayerPref::GetInt("pf_playfab_stars_encrypt", 0), 31);
}

TEST_F(ProfileServiceTest, CorruptFileIsKeptAsideAndAFreshProfileStarts) {
  // The running profile goes first; only then is the file replaced and the warning list emptied,
  // so the one warning counted below comes from the reopening.
  profile.reset();
  ASSERT_TRUE(engine::files::WriteAtomic(ProfileFile(), "definitely not a profile"));
  warnings.clear();
  Open();
  EXPECT_EQ(profile->Coin(), 100);
  // The unreadable bytes are kept unchanged beside the profile, so starting fresh does not destroy
  // what was there.
  EXPECT_EQ(engine::files::ReadAll(ProfileFile().string() + ".corrupt"), "definitely not a profile");
  EXPECT_EQ(FileJson(ProfileFile())["Coins"], 100);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ProfileServiceTest, OlderRecordsKeepInitialValuesForMissingFields) {
  profile.reset();
  ASSERT_TRUE(engine::files::WriteAtomic(
      ProfileFile(),
      ZUserData::EncryptionUtil::Encrypt(
          R"({"Coins":7,"CurrentTheme":null,"TimeEndCountDownWatchAds":"2024-05-01T10:20:30.1234567+02:00"})")));
  Open();
  // An explicit null and a missing field differ: the null theme id becomes an empty string, while
  // the absent NeedShowRating keeps its initial true. The starting themes belong to a fresh
  // install and are not filled in for a loaded record.
  EXPECT_EQ(profile->Coin(), 7);
  EXPECT_EQ(profile->GetCurrentThemeId(), "");
  EXPECT_TRUE(profile->Themes().empty());
  EXPECT_TRUE(profile->NeedShowRating());
  // The clock time comes out as written: the +02:00 offset does not shift it to 08:20:30, and the
  // fraction is absent from the formatted text.
  EXPECT_EQ(Profile::FormatDateTime(profile->Data().TimeEndCountDownWatchAds), "2024-05-01T10:20:30");
}

TEST_F(ProfileServiceTest, UidIsMadeOnceAndKept) {
  // The join date becomes the middle part of the id, so it is set before the first GetUID call.
  engine::PlayerPrefs::SetString("USER_PROPERTY_JOIN_DATE", "01022030");
  const std::string uid = Profile::ProfileService::GetUID();
  EXPECT_EQ(Profile::ProfileService::GetUID(), uid);
  const auto text = ZUserData::EncryptionUtil::FromBase64(uid);
  ASSERT_TRUE(text.has_value());
  const auto first = text->find('_');
  const auto second = text->find('_', first + 1);
  // Checking the second separator is enough: with no underscore at all, npos + 1 wraps to 0 and
  // the second search fails too.
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(text->substr(first + 1, second - first - 1), "01022030");
  const int random = std::stoi(text->substr(second + 1));
  // The last part is random, so only its range of 1 to 999998 can be checked.
  EXPECT_GE(random, 1);
  EXPECT_LE(random, 999998);
  // A separate store reads the file from disk, which shows that the id was saved and not merely
  // held in memory.
  engine::KeyValueStore reopened(dir / "prefs.json");
  EXPECT_EQ(reopened.GetString("user_id_for_max"), uid);
}

}  // namespace
