// Date, id, Base64, week and colour conversions.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "engine/scene/Node.h"
#include "game/app/util/DeviceRatioHelper.h"
#include "game/app/util/SelkanUtils.h"

namespace {

using namespace std::chrono;
using Selkan::Utils;

// The expected weeks fit (day index in the year + weekday of 1 January, Sunday = 0) / 7 + 1. For
// 29 December 2024 that is (363 + 1) / 7 + 1 = 53, since the year began on a Monday; the day
// before gives 363 / 7 + 1 = 52.
TEST(SelkanUtilsTest, WeekOfYearFollowsTheUsCalendar) {
  struct Case {
    year_month_day date;
    int week;
  };
  const Case cases[] = {
      {2023y / January / 1, 1},                               // a Sunday: the week starts with the year
      {2023y / January / 7, 1},                               // Saturday of the same week
      {2023y / January / 8, 2},    {2022y / January / 1, 1},  // a Saturday: week 1 is one day long
      {2022y / January / 2, 2},    {2022y / December / 31, 53},
      {2000y / December / 31, 54},  // leap year starting on a Saturday
      {2024y / December / 28, 52}, {2024y / December / 29, 53},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utils::GetWeekOfYear(c.date), c.week)
        << static_cast<int>(c.date.year()) << "-" << static_cast<unsigned>(c.date.month()) << "-"
        << static_cast<unsigned>(c.date.day());
  }
  // A moment counts by its UTC date.
  EXPECT_EQ(Utils::GetWeekOfYear(Utils::ParseUnixTimestamp(1672531200 - 1)), 53);  // 2022-12-31 23:59:59
  EXPECT_EQ(Utils::GetWeekOfYear(Utils::ParseUnixTimestamp(1672531200)), 1);       // 2023-01-01 00:00:00
}

TEST(SelkanUtilsTest, DatesAsUnixSeconds) {
  // The 999 ms must be dropped, not rounded up: midnight is 1709596800 and six hours add 21600,
  // giving 1709618400.
  const auto moment = sys_days(2024y / March / 5) + hours(6) + milliseconds(999);
  EXPECT_EQ(Utils::ToUnixTimestamp(moment), 1709618400);
  EXPECT_EQ(Utils::DateToString(moment), "1709618400");
  EXPECT_EQ(Utils::StringToDate("1709618400"), sys_seconds(sys_days(2024y / March / 5) + hours(6)));
  // Text that is no number becomes the epoch instead of raising an error, so a caller can't tell
  // it from a stored 0.
  EXPECT_EQ(Utils::StringToDate("junk").time_since_epoch().count(), 0);
}

TEST(SelkanUtilsTest, Base64RoundTripAndUidShape) {
  // Lengths one to four go through the different paddings, and the last text adds bytes above
  // 0x7F, which are negative where char is signed.
  for (const std::string text :
       {"", "a", "ab", "abc", "abcd", "1700000000_28071993_42", "\xE2\x82\xAC uro"}) {
    EXPECT_EQ(Utils::Base64Decode(Utils::Base64Encode(text)), text) << text;
  }
  EXPECT_EQ(Utils::Base64Encode("ab"), "YWI=");
  EXPECT_EQ(Utils::Base64Decode("not base64!"), "");

  const std::string uid = Utils::GenerateUID();
  const std::string decoded = Utils::Base64Decode(uid);
  std::smatch m;
  // The greedy middle group runs to the last underscore, so the text between may hold underscores
  // itself. The match keeps iterators into decoded, which therefore has to stay alive while m is
  // read.
  ASSERT_TRUE(std::regex_match(decoded, m, std::regex(R"((\d+)_(.*)_(\d+))"))) << decoded;
  const long long now = Utils::ToUnixTimestamp(system_clock::now());
  EXPECT_LE(std::abs(std::stoll(m[1]) - now), 5);
  const int random = std::stoi(m[3]);
  EXPECT_GE(random, 1);
  EXPECT_LE(random, 999998);
}

TEST(SelkanUtilsTest, HexColours) {
  // Eight digits read as red, green, blue, alpha: the final 80 is 128, so alpha is 128 / 255. Six
  // digits give full alpha.
  const engine::Color red = Utils::HexToColor("#FF000080");
  EXPECT_FLOAT_EQ(red.r, 1.0f);
  EXPECT_FLOAT_EQ(red.g, 0.0f);
  EXPECT_FLOAT_EQ(red.a, 128.0f / 255.0f);
  const engine::Color green = Utils::HexToColor("0x00FF00");
  EXPECT_FLOAT_EQ(green.g, 1.0f);
  EXPECT_FLOAT_EQ(green.a, 1.0f);
  EXPECT_EQ(Utils::ColorToHex(Selkan::Color32{0x12, 0xAB, 0x0F, 0x00}), "12AB0F");
  EXPECT_EQ(Utils::ColorToHex(Utils::HexToColor("3d8bfd")), "3D8BFD");
}

TEST(SelkanUtilsTest, SetPivotKeepsTheRectInPlace) {
  engine::Node root("root");
  engine::Node* node = root.CreateChild("n");
  node->SetSize({200, 100});
  node->SetAnchoredPosition({10, 20});
  const engine::Rect before = node->WorldRect();
  // Moving the pivot from the centre to the corner shifts it by half the size, (-100, -50), so the
  // anchored position must take the same shift: (10 - 100, 20 - 50).
  Utils::SetPivot(*node, {0, 0});
  EXPECT_EQ(node->Rect().pivot, (engine::Vec2{0, 0}));
  EXPECT_EQ(node->Rect().anchoredPosition, (engine::Vec2{-90, -30}));
  EXPECT_EQ(node->WorldRect(), before);
}

TEST(DeviceRatioHelperTest, ScreenShapes) {
  EXPECT_FALSE(DeviceRatioHelper::IsIphoneXX(2.0f));  // exactly 2 is not tall here
  EXPECT_TRUE(DeviceRatioHelper::IsIphoneXX(2.1f));
  EXPECT_TRUE(DeviceRatioHelper::IsIpad(4.0f / 3.0f));
  EXPECT_TRUE(DeviceRatioHelper::IsIPhone(16.0f / 9.0f));
  // The candidates are for the iPad, tall and remaining shapes, in that order; 1.35 is a little
  // above 4 / 3 and still picks the first.
  EXPECT_EQ(DeviceRatioHelper::DynamicValueForIOSMultiDevices(1.35f, 1, 2, 3), 1);
  EXPECT_EQ(DeviceRatioHelper::DynamicValueForIOSMultiDevices(2.1f, 1, 2, 3), 2);
  EXPECT_EQ(DeviceRatioHelper::DynamicValueForIOSMultiDevices(1.78f, 1, 2, 3), 3);
}

}  // namespace
