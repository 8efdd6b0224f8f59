// What the wallet needs to know of a catalogue theme.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Profile {

// The price and look of a theme as the catalogue describes it.
struct ThemeFacts {
  std::string Id;              // theme id ("theme_001" ...)
  int32_t CoinValue = 0;       // price in coins
  int32_t BackgroundType = 0;  // 0 for a light background, anything else for a night one
};

// Looks a theme up in the catalogue; nothing when the id is unknown (or no catalogue is set).
using ThemeLookup = std::function<std::optional<ThemeFacts>(std::string_view themeId)>;

}  // namespace Profile
