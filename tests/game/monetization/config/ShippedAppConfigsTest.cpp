/*
 * Checks the app_configs file that ships with the game instead of a sample made for the test. The
 * tests load it anew through LoadShipped, then check that the listed settings are present and
 * convert to the type they are read as, that service addresses and advert ids have the expected
 * form, and that the password lookup follows the environment. A setting that is renamed, dropped
 * or given an unreadable value fails here and not at run time.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/Resources.h"
#include "game/monetization/config/AppConfigs.h"
#include "game/monetization/config/ConfigSecrets.h"

using Selkan::GameOps::AppConfigs;

namespace {

// Selects the conversion to try on a setting. Text has none, so for it being present is enough.
enum class Kind { Text, Bool, Long, Double };

// One row of the table below. The section is part of the lookup, so a key placed under the wrong
// heading counts as missing.
struct Setting {
  const char* section;
  const char* key;
  Kind kind;
};

// Every setting the game reads from the shipped file, with the type it is read as.
constexpr Setting kSettings[] = {
    {"General", "enable_fps_counter", Kind::Bool},
    {"General", "fps_update_interval", Kind::Double},
    {"Analytics", "fb_app_id", Kind::Text},
    {"Analytics", "duration_session_timeout", Kind::Long},
    {"Ad", "max_sdk_key", Kind::Text},
    {"Ad", "android_max_banner_ad_id", Kind::Text},
    {"Ad", "android_max_interstitial_ad_id", Kind::Text},
    {"Ad", "android_max_app_open_ad_id", Kind::Text},
    {"Ad", "enable_padding_banner", Kind::Bool},
    {"Ad", "use_adaptive_banner", Kind::Bool},
    {"Ad", "ios_hide_banner_ad_when_app_low_perf", Kind::Bool},
    {"Ad", "test_devices", Kind::Text},
    {"RemoteConfigs", "duration_cache_expired", Kind::Long},
    {"RemoteConfigs", "duration_retry_next_fetch", Kind::Long},
    {"RemoteConfigs", "auto_run_first_fetch", Kind::Bool},
    {"RemoteConfigs", "service_url", Kind::Text},
    {"RemoteConfigs", "fetch_timeout", Kind::Double},
    {"SGS", "firebase_project_id", Kind::Text},
    {"SGS", "sgs_root_api", Kind::Text},
    {"SGS", "sgs_user_name", Kind::Text},
    {"SGS", "sgs_password", Kind::Text},
    {"SGS", "max_retry_count", Kind::Long},
    {"SGS", "time_to_next_register", Kind::Long},
    {"Cloud", "base_url", Kind::Text},
    {"Cloud", "geolocation_endpoint", Kind::Text},
    {"Feedback", "api_endpoint", Kind::Text},
    {"PerformanceMonitor", "trace_enabled", Kind::Bool},
    {"Adjust", "android_track_enabled", Kind::Bool},
    {"Adjust", "event_names", Kind::Text},
    {"Adjust", "android_app_token", Kind::Text},
    {"Adjust", "android_event_tokens", Kind::Text},
    {"Flurry", "using_flurry", Kind::Bool},
    {"Flurry", "android_api_key", Kind::Text},
};

AppConfigs LoadShipped() {
  // MOSARO_ASSETS lets a run point at another assets directory; without it the source tree is
  // used. MOSARO_SOURCE_DIR has to be a string literal, because it is joined to the path by the
  // compiler. The root is set for the whole process, not just for this call.
  engine::Resources::SetRoot(std::getenv("MOSARO_ASSETS") != nullptr ? std::getenv("MOSARO_ASSETS")
                                                                     : MOSARO_SOURCE_DIR "/assets");
  AppConfigs configs;
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_TRUE(configs.LoadResource("app_configs"));
  return configs;
}

TEST(ShippedAppConfigs, CarriesEverySettingWithItsType) {
  const AppConfigs configs = LoadShipped();
  for (const Setting& s : kSettings) {
    // Stops at the first missing setting, so GetValue is not asked for a key that is absent.
    ASSERT_TRUE(configs.HasValue(s.key, s.section)) << "[" << s.section << "] " << s.key;
    const auto& value = configs.GetValue(s.key, s.section);
    switch (s.kind) {
      case Kind::Text:
        break;
      case Kind::Bool:
        // The converted value is dropped; what counts is that the conversion does not throw, and
        // the key is printed if it does.
        EXPECT_NO_THROW(value.BooleanValue()) << s.key;
        break;
      case Kind::Long:
        EXPECT_NO_THROW(value.LongValue()) << s.key;
        break;
      case Kind::Double:
        EXPECT_NO_THROW(value.DoubleValue()) << s.key;
        break;
    }
  }
}

TEST(ShippedAppConfigs, ServicesAreOnLoopbackAndAdUnitsAreSixteenHexCharacters) {
  const AppConfigs configs = LoadShipped();
  // The first entry spells out std::pair to fix the element type, and the bare braces after it are
  // converted to that. The pairs hold the section first, while GetValue takes the key first.
  for (const auto& [section, key] : {std::pair{"RemoteConfigs", "service_url"},
                                     {"SGS", "sgs_root_api"},
                                     {"Feedback", "api_endpoint"},
                                     {"Cloud", "base_url"},
                                     {"Cloud", "geolocation_endpoint"}}) {
    // Searching backwards from position 0 can match at the very start alone, so this is a
    // starts-with test. The prefix ends in a colon, so an address without an explicit port fails
    // too.
    EXPECT_EQ(configs.GetValue(key, section).StringValue().rfind("http://127.0.0.1:", 0), 0u) << key;
  }
  for (const char* key :
       {"android_max_banner_ad_id", "android_max_interstitial_ad_id", "android_max_app_open_ad_id"}) {
    const std::string& id = configs.GetValue(key, "Ad").StringValue();
    EXPECT_EQ(id.size(), 16u) << key;
    // Upper-case digits are rejected as well, since the set lists just the lower-case ones.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
  }
}

TEST(ShippedAppConfigs, PasswordComesOnlyFromTheEnvironment) {
  const AppConfigs configs = LoadShipped();
  EXPECT_EQ(configs.GetValue("sgs_password", "SGS").StringValue(), "");
  ::setenv(Selkan::GameOps::kSgsPasswordVariable, "from-env", 1);
  // The variable was set with overwriting on, so a value already present in the environment of the
  // test run cannot decide the result.
  EXPECT_EQ(
      Selkan::GameOps::SecretValue(configs, "sgs_password", "SGS", Selkan::GameOps::kSgsPasswordVariable),
      "from-env");
  ::unsetenv(Selkan::GameOps::kSgsPasswordVariable);
  // The environment is asked again on this call, so the value seen above must not linger. Removing
  // the variable also keeps it from reaching later tests in the same process.
  EXPECT_EQ(
      Selkan::GameOps::SecretValue(configs, "sgs_password", "SGS", Selkan::GameOps::kSgsPasswordVariable),
      "");
}

}  // namespace
