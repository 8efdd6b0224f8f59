// Secrets named by the build configuration but never stored in it.
#pragma once

#include <string>
#include <string_view>

#include "game/monetization/config/AppConfigs.h"

namespace Selkan::GameOps {

// Environment variable that carries the maker's game-service password ([SGS] "sgs_password").
inline constexpr const char* kSgsPasswordVariable = "MOSARO_SGS_PASSWORD";

// A secret setting: the environment variable when it is set and not empty, else the file's value
// (which ships empty). Throws std::out_of_range like GetValue when the file lacks the key, so a
// build without the key still fails where it is read. The value is never logged.
std::string SecretValue(const AppConfigs& configs, std::string_view key, std::string_view section,
                        const char* environmentVariable);

}  // namespace Selkan::GameOps
