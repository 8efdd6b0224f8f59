// The colours and sprites the home screen takes from the current theme and colour mode.
#pragma once

#include "engine/core/Math.h"
#include "game/app/profile/ProfileData.h"
#include "game/gameplay/themes/ThemeLook.h"

#include <string>

namespace Data {
struct Theme;
}  // namespace Data

namespace Scenes {

// How the screen's background is made (the theme's background type).
enum class ThemeBackgroundType : int32_t { Color = 0, Sprite = 1, Mixed = 2, FullSprite = 3 };

// What the home screen shows of a theme in one colour mode: button colours and sprites, the
// background layers, the text and logo colours. A sprite left empty means "the screen's default".
struct HomeLook {
  std::string ThemeId;
  engine::Color HomePlay, HomeShop, HomeLeaderBoard, HomeFeedback;  // button colours
  engine::Color Background;                                          // the plain colour behind everything
  engine::Color Text;                                                // texts and icons, fully opaque
  engine::Color Logo;                                                // the logo (white for the neon theme)
  bool IsNight = false;                                              // the colour mode is night
  ThemeBackgroundType BackgroundType = ThemeBackgroundType::Color;
  std::string SpriteBackground;  // the picture of the shown background layer ("" for a plain colour)
  std::string SpriteHomePlay, SpriteHomeFeedback, SpriteHomeShop, SpriteHomeLeaderBoard, SpriteHomeTournament;
  std::string SpriteHomePlayTouched, SpriteHomeShopTouched, SpriteHomeLeaderBoardTouched, SpriteHomeFeedbackTouched;
  float HomeButtonIconY = 10.0f;   // height of the icons on the shop, leaderboard and feedback buttons
  bool IsEnableSwapSprite = false;  // pressed buttons show the theme's pressed sprites

  // The look of a catalogue theme in a colour mode; the board's rules (background by type, text
  // and logo colours) come from the theme's ThemeLook so the home screen and the game agree.
  static HomeLook FromTheme(const Data::Theme& theme, Profile::EThemeColor mode);
  // The game's own calm look (a soft mosaic over a warm or a night background), for runs without
  // a catalogue or with a theme id the catalogue does not know.
  static HomeLook Neutral(const std::string& themeId, Profile::EThemeColor mode);
};

}  // namespace Scenes
