// Typed readings of configuration texts, shared by the build configuration and the remote values.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::remoteconfig {

// "true" or "false" in any letter case; anything else throws std::invalid_argument.
bool ParseBoolean(std::string_view text);
// A signed 64-bit decimal integer (optional sign, digits only); anything else, or a value out of
// range, throws std::invalid_argument.
int64_t ParseLong(std::string_view text);
// A decimal floating-point number, read the same way whatever the locale; anything else throws
// std::invalid_argument.
double ParseDouble(std::string_view text);

}  // namespace platform::remoteconfig
