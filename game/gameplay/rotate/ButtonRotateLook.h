// Which background sprite and colour the rotate button takes for a theme and its state.
#pragma once

#include <array>
#include <string_view>

// The background of the rotate button.
struct ButtonRotateLook {
  // Index into the button's two background sprites.
  int Sprite = 0;
  // True: tint with the theme's day rotation colour whatever the mode; false: the mode's colour.
  bool DayColour = false;

  // Themes whose button keeps a fixed look.
  static constexpr std::array<std::string_view, 4> EnableCheatForThemes = {"theme_003", "theme_004",
                                                                           "theme_005", "theme_011"};

  // The look for a button that is disabled or not, in a theme that is listed above or not, that
  // enables the day/night switch without a block overlay or not, in night mode or not.
  static ButtonRotateLook For(bool disabled, std::string_view themeId, bool switchWithoutOverlay,
                              bool nightMode) {
    bool cheat = false;
    for (auto id : EnableCheatForThemes) cheat = cheat || id == themeId;
    if (disabled) {
      if (cheat) return {1, false};
      return {switchWithoutOverlay ? 1 : 0, true};
    }
    if (cheat) return {0, true};
    if (switchWithoutOverlay) return {nightMode ? 1 : 0, false};
    return {1, false};
  }
};
