// Lenient JSON readers of hand-written configuration.
#include <gtest/gtest.h>

#include "game/app/catalog/JsonObjectExtensions.h"

namespace {

using Data::JsonObjectExtensions;
using nlohmann::json;

// The same kinds of value in the mixed forms that hand-written files contain: numbers as text,
// flags as words or digits, an explicit null and a list of mixed types. "big" is above 2147483647,
// the largest 32-bit int.
const json kValue = json::parse(R"({"yes":"Yes","zero":"0","one":1,"t":true,"text":"abc","num":"42",
                                    "neg":-7,"big":"99999999999","null":null,"list":[1,"2",3]})");

TEST(JsonObjectExtensionsTest, Bools) {
  struct Case {
    const char* key;
    bool expected;
  };
  // "Yes", 1 and true count as true. "0", other text, null and an absent key all give false
  // without an error.
  for (const Case c : {Case{"yes", true}, Case{"zero", false}, Case{"one", true}, Case{"t", true},
                       Case{"text", false}, Case{"missing", false}, Case{"null", false}}) {
    EXPECT_EQ(JsonObjectExtensions::parseJsonBool(kValue, c.key), c.expected) << c.key;
  }
  // A value that is not an object has no keys, so it also reads as false instead of raising a type
  // error.
  EXPECT_FALSE(JsonObjectExtensions::parseJsonBool(json::array({1}), "yes"));
}

TEST(JsonObjectExtensionsTest, IntsAndTexts) {
  EXPECT_EQ(JsonObjectExtensions::parseJsonInt(kValue, "num"), 42);
  EXPECT_EQ(JsonObjectExtensions::parseJsonInt(kValue, "neg"), -7);
  EXPECT_EQ(JsonObjectExtensions::parseJsonInt(kValue, "missing"), 0);
  EXPECT_EQ(JsonObjectExtensions::parseJsonInt(kValue, "big"), 0);  // out of 32-bit range
  // The fallback 5 is for the missing key only; a readable "42" wins over it.
  EXPECT_EQ(JsonObjectExtensions::tryParseJsonInt(kValue, "missing", 5), 5);
  EXPECT_EQ(JsonObjectExtensions::tryParseJsonInt(kValue, "num", 5), 42);
  EXPECT_EQ(JsonObjectExtensions::parseJsonString(kValue, "text"), "abc");
  EXPECT_EQ(JsonObjectExtensions::parseJsonString(kValue, "one"), "1");
  EXPECT_EQ(JsonObjectExtensions::tryParseJsonString(kValue, "missing"), "");
  // A key holding null is reported like an absent one, so callers have a single case to test.
  EXPECT_EQ(JsonObjectExtensions::parseJsonKey(kValue, "null"), nullptr);
  EXPECT_EQ(JsonObjectExtensions::parseJsonKey(json("text"), "text"), nullptr);
}

TEST(JsonObjectExtensionsTest, ObjectsAndLists) {
  // The converter is called per element and must cope with each element's type itself: here 1 and
  // 3 are numbers and "2" is text.
  const auto list = JsonObjectExtensions::parseJsonObjList<int>(kValue, "list", [](const json& e) {
    return e.is_number() ? e.get<int>() : std::stoi(e.get<std::string>());
  });
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(*list, (std::vector<int>{1, 2, 3}));
  // Text in place of a list, or no key at all, gives an empty optional, which callers can tell
  // apart from an empty list.
  EXPECT_FALSE(JsonObjectExtensions::parseJsonObjList<int>(kValue, "text", [](const json&) { return 0; }));
  EXPECT_FALSE(JsonObjectExtensions::parseJsonObjList<int>(kValue, "missing", [](const json&) { return 0; }));
  // Unlike the list reader, this one still calls the converter when the key is missing and passes
  // a null pointer, so converters must check it before use.
  const bool missingSeen =
      JsonObjectExtensions::parseJsonObj<bool>(kValue, "missing", [](const json* e) { return e == nullptr; });
  EXPECT_TRUE(missingSeen);
}

}  // namespace
