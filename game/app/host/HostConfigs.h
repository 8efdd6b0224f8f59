// Typed reads of the build configuration and of remote values for the host. A missing or
// malformed build setting is a build error: it is logged once per read and the fallback is used so
// the program still starts; a bad remote value falls back the same way.
#pragma once

#include "game/monetization/config/AppConfigs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::remoteconfig {
class IRemoteConfigService;
}

namespace Selkan::GameOps {

// Static helpers; each names the key and section it reads in its error line.
class HostConfigs {
 public:
  static std::string String(const AppConfigs& c, std::string_view key, std::string_view section, std::string fallback);
  static bool Bool(const AppConfigs& c, std::string_view key, std::string_view section, bool fallback);
  static int64_t Long(const AppConfigs& c, std::string_view key, std::string_view section, int64_t fallback);
  static double Double(const AppConfigs& c, std::string_view key, std::string_view section, double fallback);
  // A secret setting: the environment variable when set, else the file's (empty) value; never logged.
  static std::string Secret(const AppConfigs& c, std::string_view key, std::string_view section,
                            const char* environmentVariable);
  // The non-empty parts of a text split at `separator`.
  static std::vector<std::string> SplitList(std::string_view text, char separator);

  // Remote values: the text (empty when unknown), or the fallback when the text does not parse.
  static std::string RemoteString(const platform::remoteconfig::IRemoteConfigService& s, std::string_view key);
  static int64_t RemoteLong(const platform::remoteconfig::IRemoteConfigService& s, std::string_view key,
                            int64_t fallback);
  static bool RemoteBool(const platform::remoteconfig::IRemoteConfigService& s, std::string_view key, bool fallback);
};

}  // namespace Selkan::GameOps
