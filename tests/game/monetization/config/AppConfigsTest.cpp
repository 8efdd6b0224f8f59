/*
 * Checks the parser for sectioned key = value text and the typed getters of its values. Load fills
 * an AppConfigs from text, and the tests read it back through GetValue, HasValue and Sections.
 * Failures come in two forms: malformed text makes Load return false and log a line number, while
 * a repeated key or section throws. LogCapture has to exist before the call whose log lines a test
 * wants to see.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/Resources.h"
#include "game/monetization/config/AppConfigs.h"
#include "game/monetization/config/LogCapture.h"

using Selkan::GameOps::AppConfigs;
using Selkan::GameOps::AppConfigsError;
using Selkan::GameOps::ConfigValue;

namespace {

// One line of a section with the key and value it should give; name becomes part of the test's
// name.
struct LineCase {
  const char* name;
  const char* line;
  const char* key;
  const char* value;
};

class ConfigLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ConfigLine, YieldsKeyAndValue) {
  const LineCase& c = GetParam();
  AppConfigs configs;
  // The line is wrapped in a section of its own, because a pair before the first section header is
  // an error.
  ASSERT_TRUE(configs.Load(std::string_view(std::string("[S]\n") + c.line + "\n")));
  ASSERT_TRUE(configs.HasValue(c.key, "S")) << c.line;
  EXPECT_EQ(configs.GetValue(c.key, "S").StringValue(), c.value);
  // Exactly one entry, so a line must not also leave a second key behind.
  EXPECT_EQ(configs.Sections().at("S").size(), 1u);
}

// Blanks and a trailing carriage return are trimmed from the ends, but blanks inside a value stay.
// The split is at the first equals sign, so "url = a=b" gives "a=b". GoogleTest accepts only
// letters, digits and underscores in the generated names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Lines, ConfigLine,
                         ::testing::Values(LineCase{"padded", "  key =  value  ", "key", "value"},
                                           LineCase{"tabs", "\tkey\t=\tvalue\t", "key", "value"},
                                           LineCase{"bare", "key=value", "key", "value"},
                                           LineCase{"emptyValue", "key =", "key", ""},
                                           LineCase{"emptyValueBlanks", "key =   ", "key", ""},
                                           LineCase{"secondEqualsKept", "url = a=b", "url", "a=b"},
                                           LineCase{"innerBlanksKept", "ids = one two", "ids", "one two"},
                                           LineCase{"crlf", "key = value\r", "key", "value"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The indented "; x = 2" stands in section A, where x is already set; read as a pair it would not
// pass unnoticed, as a repeated key throws.
TEST(AppConfigsFile, SkipsBlankAndCommentLinesAndKeepsSectionsApart) {
  AppConfigs configs;
  ASSERT_TRUE(
      configs.Load(std::string_view("; build settings\n\n[A]\n   \n\t\nx = 1\n  ; x = 2\n[B]\nx = 2\n")));
  EXPECT_EQ(configs.GetValue("x", "A").StringValue(), "1");
  EXPECT_EQ(configs.GetValue("x", "B").StringValue(), "2");
  EXPECT_EQ(configs.Sections().size(), 2u);
}

TEST(AppConfigsFile, NamesAreCaseSensitive) {
  AppConfigs configs;
  ASSERT_TRUE(configs.Load(std::string_view("[Ad]\nkey = v\n")));
  // A wrong key and a wrong section name both end in out_of_range, so callers that are unsure ask
  // HasValue first.
  EXPECT_THROW(configs.GetValue("Key", "Ad"), std::out_of_range);
  EXPECT_THROW(configs.GetValue("key", "ad"), std::out_of_range);
  EXPECT_THROW(configs.GetValue("key", "Missing"), std::out_of_range);
}

// Text that must be refused, the exact log line expected, and how many sections remain afterwards.
struct ErrorCase {
  const char* name;
  const char* text;
  const char* message;
  size_t sectionsLeft;
};

class ConfigError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ConfigError, LogsLineNumberAndStops) {
  const ErrorCase& c = GetParam();
  testutil::LogCapture log;
  AppConfigs configs;
  EXPECT_FALSE(configs.Load(std::string_view(c.text)));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.message)) << ::testing::PrintToString(log.Texts());
  // Nothing of a failed load is kept: two of the texts have a valid section A before the bad line,
  // yet no section is left.
  EXPECT_EQ(configs.Sections().size(), c.sectionsLeft);
}

INSTANTIATE_TEST_SUITE_P(Errors, ConfigError,
                         ::testing::Values(
                             // Line numbers count the skipped lines too.
                             ErrorCase{"missingBracket", "[A]\nx = 1\n\n; note\n[B\ny = 2\n",
                                       "Parse configs failed at line 5. Expect ']'!", 0},
                             ErrorCase{"noEquals", "[A]\nx = 1\njust words\n",
                                       "Parse configs failed at line 3. Key and value not found!", 0},
                             ErrorCase{"pairBeforeSection", "\nx = 1\n[A]\n",
                                       "Parse configs failed at line 2. Section not found!", 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The same object is used throughout, so this also shows that a load that threw does not spoil the
// next one.
TEST(AppConfigsFile, RepeatedKeyOrSectionThrows) {
  AppConfigs configs;
  EXPECT_THROW(configs.Load(std::string_view("[A]\nx = 1\nx = 2\n")), AppConfigsError);
  EXPECT_THROW(configs.Load(std::string_view("[A]\nx = 1\n[A]\ny = 2\n")), AppConfigsError);
  // The same key in two sections is fine.
  EXPECT_TRUE(configs.Load(std::string_view("[A]\nx = 1\n[B]\nx = 2\n")));
}

TEST(AppConfigsFile, LoadReplacesEarlierContent) {
  AppConfigs configs;
  ASSERT_TRUE(configs.Load(std::string_view("[A]\nx = 1\n")));
  ASSERT_TRUE(configs.Load(std::string_view("[B]\ny = 2\n")));
  // Section A is gone after the second load; contents are replaced, not merged.
  EXPECT_FALSE(configs.HasValue("x", "A"));
}

TEST(AppConfigsFile, MissingFileIsAnEmptyConfigurationAndALogLine) {
  testutil::LogCapture log;
  AppConfigs configs;
  // A file that cannot be read gives false and a log line, not an exception.
  EXPECT_FALSE(configs.LoadFile(std::filesystem::path("/nonexistent/app_configs.txt")));
  EXPECT_TRUE(configs.Sections().empty());
  EXPECT_TRUE(log.HasPrefix("Parse configs failed: cannot read"));
}

// One text with the outcome of all three getters. Where a flag is false the getter must throw, and
// the value beside it is just a filler.
struct TypedCase {
  const char* text;
  bool isBool;
  bool boolValue;
  bool isLong;
  int64_t longValue;
  bool isDouble;
  double doubleValue;
};

TEST(ConfigValueGetters, ParseOrThrow) {
  // A text may suit several getters: "1800" is both a long and a double. One past INT64_MAX no
  // longer fits a long but is still a double. The entire text has to match, so "12abc" fails, and
  // so does " 12", since blanks are trimmed when a file is loaded and not by the getters.
  const TypedCase cases[] = {
      {"true", true, true, false, 0, false, 0},
      {"FALSE", true, false, false, 0, false, 0},
      {"True", true, true, false, 0, false, 0},
      {"yes", false, false, false, 0, false, 0},
      {"", false, false, false, 0, false, 0},
      {"1800", false, false, true, 1800, true, 1800},
      {"-42", false, false, true, -42, true, -42},
      {"+7", false, false, true, 7, true, 7},
      {"9223372036854775807", false, false, true, INT64_MAX, true, 9223372036854775807.0},
      {"9223372036854775808", false, false, false, 0, true, 9223372036854775808.0},
      {"0.5", false, false, false, 0, true, 0.5},
      {"1e3", false, false, false, 0, true, 1000},
      {"12abc", false, false, false, 0, false, 0},
      {" 12", false, false, false, 0, false, 0},
      {"0,5", false, false, false, 0, false, 0},
  };
  for (const TypedCase& c : cases) {
    const ConfigValue value(c.text);
    // The raw text stays available whatever the typed getters make of it.
    EXPECT_EQ(value.StringValue(), c.text);
    if (c.isBool) {
      EXPECT_EQ(value.BooleanValue(), c.boolValue) << c.text;
    } else {
      EXPECT_THROW(value.BooleanValue(), std::invalid_argument) << c.text;
    }
    if (c.isLong) {
      EXPECT_EQ(value.LongValue(), c.longValue) << c.text;
    } else {
      EXPECT_THROW(value.LongValue(), std::invalid_argument) << c.text;
    }
    if (c.isDouble) {
      EXPECT_DOUBLE_EQ(value.DoubleValue(), c.doubleValue) << c.text;
    } else {
      EXPECT_THROW(value.DoubleValue(), std::invalid_argument) << c.text;
    }
  }
}

}  // namespace
