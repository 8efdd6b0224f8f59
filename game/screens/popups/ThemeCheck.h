// What the popups ask of the current theme.
#pragma once

namespace UI {

// The id of the Christmas theme, which decorates the popups.
inline constexpr const char* kChristmasThemeId = "theme_011";

// Whether the player's current theme is the Christmas theme (false while no profile exists).
bool IsChristmasTheme();

}  // namespace UI
