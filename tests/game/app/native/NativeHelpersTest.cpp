// The game's and the framework's device helpers over the stand-ins.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/app/native/GameOpsNativeHelper.h"
#include "game/app/native/NativeHelper.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Locale.h"
#include "platform/device/Toast.h"

namespace {

using platform::device::DeviceLocale;
using platform::device::Locale;

TEST(GameOpsNativeHelperTest, CountryFromTheLocale) {
  Locale::SetOverride(DeviceLocale{"de", "DE"});
  EXPECT_EQ(Selkan::GameOps::NativeHelper::GetCountryCode(), "DE");
  EXPECT_EQ(Selkan::GameOps::NativeHelper::GetCountry(), "Germany");
  // An override that holds nothing is a case of its own, a device without a locale, and falls back
  // to US. It differs from ClearOverride, which removes the override.
  Locale::SetOverride(std::nullopt);
  EXPECT_EQ(Selkan::GameOps::NativeHelper::GetCountryCode(), "US");
  EXPECT_EQ(Selkan::GameOps::NativeHelper::GetCountry(), "United States");
  // A language alone does not decide the country: an empty region gives US as well.
  Locale::SetOverride(DeviceLocale{"en", ""});
  EXPECT_EQ(Selkan::GameOps::NativeHelper::GetCountryCode(), "US");
  // The override is static, so it is removed here to keep later tests in the same process from
  // seeing it.
  Locale::ClearOverride();
}

TEST(GameOpsNativeHelperTest, LimitedUnlessTrackingAllowedWithAnIdAndNoError) {
  struct Case {
    const char* id;
    bool tracking;
    const char* error;
    bool limited;
  };
  // The first row meets all three conditions and each other row breaks exactly one, so a dropped
  // condition fails its own row.
  for (const Case c : {Case{"abc", true, "", false}, Case{"abc", false, "", true}, Case{"", true, "", true},
                       Case{"abc", true, "boom", true}}) {
    EXPECT_EQ(Selkan::GameOps::NativeHelper::IsLimited(c.id, c.tracking, c.error), c.limited)
        << c.id << c.error;
  }
}

TEST(NativeHelperTest, ShareCopiesTheTextAndLinkWithAToast) {
  // Toasts left by earlier tests would otherwise be taken first below.
  platform::device::ToastService::Clear();
  Util::NativeHelper::ShareGameWithText("I scored 1,250 in Mosaro!");
  const std::string copied = platform::device::Clipboard::GetText();
  // Searching backwards from position 0 can match only at the start, so this is a prefix check
  // that leaves the rest of the link open.
  EXPECT_EQ(copied.rfind("I scored 1,250 in Mosaro! https://", 0), 0u) << copied;
  const auto toast = platform::device::ToastService::TakeNext();
  ASSERT_TRUE(toast.has_value());
  EXPECT_EQ(toast->text, "Copied to clipboard");
}

class CountryLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removing the folder first makes the preferences start empty; a country stored by an earlier
    // test would suppress the lookup.
    const auto dir = std::filesystem::temp_directory_path() / "mosaro_native_prefs";
    std::filesystem::remove_all(dir);
    engine::PlayerPrefs::Open(dir / "prefs.json");
    Util::NativeHelper::SetUserPropertySink(
        [this](const std::string& n, const std::string& v) { properties_.emplace_back(n, v); });
  }
  // The sink captures this fixture and a lookup may capture a test's local variable. Both are
  // replaced by empty functions so that no later call reaches objects that are gone.
  void TearDown() override {
    Util::NativeHelper::SetCountryLookup({});
    Util::NativeHelper::SetUserPropertySink({});
  }
  std::vector<std::pair<std::string, std::string>> properties_;
};

TEST_F(CountryLookupTest, LooksUpOnceThenUsesTheStoredName) {
  int lookups = 0;
  Util::NativeHelper::SetCountryLookup([&](auto done) {
    ++lookups;
    // The answer arrives inside the call, so the name is already stored when FindCountryByApi runs
    // the second time.
    done(Util::NativeHelper::CountryAnswer{"VN", "Vietnam"});
  });
  Util::NativeHelper::FindCountryByApi();
  Util::NativeHelper::FindCountryByApi();
  EXPECT_EQ(lookups, 1);
  EXPECT_EQ(Util::NativeHelper::GetCountryCode(), "VN");
  EXPECT_EQ(Util::NativeHelper::GetCountry(), "Vietnam");
  // Two properties come from the one lookup; the second call, served from the stored name, reports
  // nothing more.
  ASSERT_EQ(properties_.size(), 2u);
  EXPECT_EQ(properties_[1], (std::pair<std::string, std::string>{"Country", "Vietnam"}));
}

// Covers both ways to get no answer: no lookup function installed, and one that answers with
// nullopt. Neither may leave a code behind or report a property.
TEST_F(CountryLookupTest, AFailedOrMissingLookupStoresNothing) {
  Util::NativeHelper::FindCountryByApi();  // no service yet
  Util::NativeHelper::SetCountryLookup([](auto done) { done(std::nullopt); });
  Util::NativeHelper::FindCountryByApi();
  EXPECT_EQ(Util::NativeHelper::GetCountryCode(), "");
  EXPECT_TRUE(properties_.empty());
}

}  // namespace
