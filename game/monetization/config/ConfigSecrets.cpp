/*
 * Picks a setting's value from the environment or the build configuration.
 */
#include "game/monetization/config/ConfigSecrets.h"

#include <cstdlib>

namespace Selkan::GameOps {

std::string SecretValue(const AppConfigs& configs, std::string_view key, std::string_view section,
                        const char* environmentVariable) {
  // Read first, so a missing key throws even when the environment variable holds a value.
  const std::string& fromFile = configs.GetValue(key, section).StringValue();
  const char* fromEnvironment = environmentVariable != nullptr ? std::getenv(environmentVariable) : nullptr;
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return fromFile;
}

}  // namespace Selkan::GameOps
