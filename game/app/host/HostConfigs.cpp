/*
 * Wraps the typed getters of build settings and remote values so that a failed read becomes a log
 * line and a default instead of an exception. The typed build reads share one template and differ
 * only in the conversion they pass to it. Secrets and remote values have their own handlers, and
 * bad remote values are logged as warnings rather than errors.
 */
#include "game/app/host/HostConfigs.h"

#include "engine/core/Log.h"
#include "game/monetization/config/ConfigSecrets.h"
#include "platform/remoteconfig/RemoteConfigService.h"

#include <algorithm>
#include <exception>

namespace Selkan::GameOps {

namespace {

// Reads one setting with `read`, or logs the build error and gives the fallback.
template <typename T, typename Read>
T readOr(const AppConfigs& c, std::string_view key, std::string_view section, T fallback, Read read) {
  // The lookup and the conversion both sit inside the try, so a missing key and an unreadable
  // value end in the same fallback.
  try {
    return read(c.GetValue(key, section));
  } catch (const std::exception&) {
    engine::Log::Error("Build configuration: [{}] \"{}\" is missing or malformed", section, key);
    return fallback;
  }
}

}  // namespace

std::string HostConfigs::String(const AppConfigs& c, std::string_view key, std::string_view section,
                                std::string fallback) {
  // The type is named explicitly, which makes the lambda's result and the fallback the same owned
  // string.
  return readOr<std::string>(c, key, section, std::move(fallback), [](const ConfigValue& v) { return v.StringValue(); });
}

bool HostConfigs::Bool(const AppConfigs& c, std::string_view key, std::string_view section, bool fallback) {
  return readOr<bool>(c, key, section, fallback, [](const ConfigValue& v) { return v.BooleanValue(); });
}

int64_t HostConfigs::Long(const AppConfigs& c, std::string_view key, std::string_view section, int64_t fallback) {
  return readOr<int64_t>(c, key, section, fallback, [](const ConfigValue& v) { return v.LongValue(); });
}

double HostConfigs::Double(const AppConfigs& c, std::string_view key, std::string_view section, double fallback) {
  return readOr<double>(c, key, section, fallback, [](const ConfigValue& v) { return v.DoubleValue(); });
}

std::string HostConfigs::Secret(const AppConfigs& c, std::string_view key, std::string_view section,
                                const char* environmentVariable) {
  try {
    // The handler drops the exception's text and logs just the section and key; the caller gets an
    // empty string and must treat it as no secret.
    return SecretValue(c, key, section, environmentVariable);
  } catch (const std::exception&) {
    engine::Log::Error("Build configuration: [{}] \"{}\" is missing", section, key);
    return {};
  }
}

std::vector<std::string> HostConfigs::SplitList(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The bound includes the size itself, so empty text takes one pass that adds nothing. With a
  // comma, "a,,b" gives "a" from 0 to 1, skips the empty part at 2, gives "b" from 3 to 4, then
  // stops at start 5.
  while (start <= text.size()) {
    // A search that finds nothing returns the largest size_t; capping it at the text's length
    // keeps the last part and stops end + 1 from wrapping to 0, which would loop forever.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string HostConfigs::RemoteString(const platform::remoteconfig::IRemoteConfigService& s, std::string_view key) {
  // Nothing is caught here, so an exception from the lookup or the conversion reaches the caller,
  // unlike in the two remote reads below.
  return s.GetValue(key).StringValue();
}

int64_t HostConfigs::RemoteLong(const platform::remoteconfig::IRemoteConfigService& s, std::string_view key,
                                int64_t fallback) {
  try {
    return s.GetValue(key).LongValue();
  } catch (const std::exception&) {
    engine::Log::Warning("Remote value \"{}\" is not a whole number; using {}", key, fallback);
    return fallback;
  }
}

bool HostConfigs::RemoteBool(const platform::remoteconfig::IRemoteConfigService& s, std::string_view key,
                             bool fallback) {
  try {
    return s.GetValue(key).BooleanValue();
  } catch (const std::exception&) {
    engine::Log::Warning("Remote value \"{}\" is not a boolean; using {}", key, fallback);
    return fallback;
  }
}

}  // namespace Selkan::GameOps
