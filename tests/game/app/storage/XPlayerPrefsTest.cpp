/*
 * Checks how XPlayerPrefs stores booleans as integers and dates as text on top of
 * engine::PlayerPrefs. Tests write through one layer and read through the other, which pins the
 * stored form as well as the round trip. The base fixture opens a settings file in a new folder,
 * so keys start out missing.
 */
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/app/storage/StorageTestSupport.h"
#include "game/app/storage/XPlayerPrefs.h"

using namespace std::chrono;

namespace {

using XPlayerPrefsTest = mosaro_test::TempFolderTest;

TEST_F(XPlayerPrefsTest, BooleansAreOneAndZero) {
  EXPECT_TRUE(XPlayerPrefs::GetBool("flag", true));  // missing key gives the default
  EXPECT_FALSE(XPlayerPrefs::GetBool("flag"));
  XPlayerPrefs::SetBool("flag", false);
  // The default -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("flag", -1), 0);
  EXPECT_FALSE(XPlayerPrefs::GetBool("flag", true));
  XPlayerPrefs::SetBool("flag", true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("flag"), 1);
  EXPECT_TRUE(XPlayerPrefs::GetBool("flag", false));
  // Anything above zero is true; a value written by other code as 5 still reads true.
  engine::PlayerPrefs::SetInt("flag", 5);
  EXPECT_TRUE(XPlayerPrefs::GetBool("flag"));
  engine::PlayerPrefs::SetInt("flag", -1);
  // A negative number is false even with a default of true, so the test is "above zero" and not
  // "non-zero".
  EXPECT_FALSE(XPlayerPrefs::GetBool("flag", true));
}

TEST_F(XPlayerPrefsTest, DatesAreUnixSecondsText) {
  const XPlayerPrefs::Date fallback{seconds(99)};
  EXPECT_EQ(XPlayerPrefs::GetDate("when", fallback), fallback);
  XPlayerPrefs::SetDate("when", XPlayerPrefs::Date{seconds(30)});
  EXPECT_EQ(engine::PlayerPrefs::GetString("when"), "30");
  EXPECT_EQ(XPlayerPrefs::GetDate("when", fallback), XPlayerPrefs::Date{seconds(30)});

  // This is 22347 days * 86400 + 25501 seconds, which gives the number below.
  const auto date = sys_days{year{2031} / 3 / 9} + hours(7) + minutes(5) + seconds(1);
  XPlayerPrefs::SetDate("when", date);
  EXPECT_EQ(engine::PlayerPrefs::GetString("when"), "1930806301");
  EXPECT_EQ(XPlayerPrefs::GetDate("when", fallback), date);
  // Beyond 2038: the text holds 64-bit seconds.
  XPlayerPrefs::SetDate("when", XPlayerPrefs::Date{seconds(5000000000LL)});
  EXPECT_EQ(XPlayerPrefs::GetDate("when", fallback), XPlayerPrefs::Date{seconds(5000000000LL)});
}

TEST_F(XPlayerPrefsTest, UnreadableDateGivesTheDefault) {
  const XPlayerPrefs::Date fallback{seconds(7)};
  // "12x" must not pass as 12, and the last text is too large for 64 bits.
  for (const char* text : {"", "abc", "12x", "99999999999999999999999"}) {
    engine::PlayerPrefs::SetString("when", text);
    EXPECT_EQ(XPlayerPrefs::GetDate("when", fallback), fallback) << text;
  }
}

}  // namespace
