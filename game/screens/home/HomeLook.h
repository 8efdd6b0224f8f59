// The colours and sprites the home screen takes from the current theme.
#pragma once

#include "engine/core/Math.h"
#include "game/app/profile/ProfileData.h"

#include <string>

namespace Scenes {

// How the screen's background is made (the theme's background type).
enum class ThemeBackgroundType : int32_t { Color = 0, Sprite = 1, Mixed = 2, FullSprite = 3 };

// What the home screen reads of a theme: its UI colours and sprites, background and text colours.
// A sprite left empty means "the screen's default".
struct HomeLook {
  std::string ThemeId;
  engine::Color HomePlay, HomeShop, HomeLeaderBoard, HomeFeedback;  // button colours
  engine::Color BackgroundLight, BackgroundNight;                    // plain background by colour mode
  engine::Color TextColorLight, TextColorNight;                      // texts and icons by colour mode
  ThemeBackgroundType BackgroundType = ThemeBackgroundType::Color;
  std::string SpriteBackground;                                      // the background picture
  std::string SpriteHomePlay, SpriteHomeFeedback, SpriteHomeShop, SpriteHomeLeaderBoard, SpriteHomeTournament;
  std::string SpriteHomePlayTouched, SpriteHomeShopTouched, SpriteHomeLeaderBoardTouched, SpriteHomeFeedbackTouched;
  float HomeButtonIconY = 10.0f;   // height of the icons on the shop, leaderboard and feedback buttons
  bool IsEnableSwapSprite = false;  // pressed buttons show the theme's pressed sprites

  // The look of a theme id for a colour mode. The theme records are not part of the build yet, so
  // every theme gets the game's own calm look (a soft mosaic over a warm or a night background).
  static HomeLook ForTheme(const std::string& themeId);
  // The text colour for a colour mode, fully opaque (the neon theme's logo is white instead).
  engine::Color TextColor(Profile::EThemeColor mode) const;
  // The plain background colour for a colour mode.
  engine::Color Background(Profile::EThemeColor mode) const;
};

}  // namespace Scenes
