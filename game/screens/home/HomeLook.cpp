#include "game/screens/home/HomeLook.h"

#include "game/app/catalog/Theme.h"
#include "game/screens/popups/PopupKit.h"

namespace Scenes {
namespace {

// The background type of a theme record (an unknown type draws the plain colour, as on the board).
ThemeBackgroundType backgroundType(int type) {
  if (type < 0 || type > 3) return ThemeBackgroundType::Color;
  return static_cast<ThemeBackgroundType>(type);
}

}  // namespace

HomeLook HomeLook::FromTheme(const Data::Theme& theme, Profile::EThemeColor mode) {
  const Themes::ThemeLook rules(theme, mode);
  const Data::ThemeUIColor& ui = theme.UIColor;
  HomeLook look;
  look.ThemeId = theme.Id;
  look.HomePlay = ui.HomePlay;
  look.HomeShop = ui.HomeShop;
  look.HomeLeaderBoard = ui.HomeLeaderBoard;
  look.HomeFeedback = ui.HomeFeedback;
  look.Background = rules.BackgroundColor();
  look.Text = rules.HomeTextColor();
  look.Logo = rules.HomeLogoColor();
  look.IsNight = rules.IsNight();
  look.BackgroundType = backgroundType(theme.Background.Type);
  // The picture layer the board shows for this type is the one the home screen shows too.
  const Themes::BoardBackgroundLook board = rules.BoardBackground(false);
  switch (look.BackgroundType) {
    case ThemeBackgroundType::Color:
      break;
    case ThemeBackgroundType::Sprite:
      look.SpriteBackground = board.Background.Sprite;
      break;
    case ThemeBackgroundType::Mixed:
      look.SpriteBackground = board.Overlay.Sprite;
      break;
    case ThemeBackgroundType::FullSprite:
      look.SpriteBackground = board.BackgroundFull.Sprite;
      break;
  }
  // A picture type without its picture is drawn as the plain colour rather than a white sheet.
  if (look.SpriteBackground.empty()) look.BackgroundType = ThemeBackgroundType::Color;
  look.SpriteHomePlay = ui.SpriteHomePlay;
  look.SpriteHomeFeedback = ui.SpriteHomeFeedback;
  look.SpriteHomeShop = ui.SpriteHomeShop;
  look.SpriteHomeLeaderBoard = ui.SpriteHomeLeaderBoard;
  look.SpriteHomeTournament = ui.SpriteHomeTournament;
  look.SpriteHomePlayTouched = ui.SpriteHomePlayPressed;
  look.SpriteHomeShopTouched = ui.SpriteHomeShopPressed;
  look.SpriteHomeLeaderBoardTouched = ui.SpriteHomeLeaderBoardPressed;
  look.SpriteHomeFeedbackTouched = ui.SpriteHomeFeedbackPressed;
  look.HomeButtonIconY = ui.HomeButtonIconY;
  look.IsEnableSwapSprite = ui.IsEnableSwapSprite;
  return look;
}

HomeLook HomeLook::Neutral(const std::string& themeId, Profile::EThemeColor mode) {
  HomeLook look;
  look.ThemeId = themeId;
  look.IsNight = mode == Profile::EThemeColor::Night;
  look.HomePlay = engine::Color::FromHex("3CCB8C");
  look.HomeShop = engine::Color::FromHex("F2A93B");
  look.HomeLeaderBoard = engine::Color::FromHex("4BA3F5");
  look.HomeFeedback = engine::Color::FromHex("9B7BEA");
  look.Background = engine::Color::FromHex(look.IsNight ? "1B2038" : "F5EFE4");
  look.Text = engine::Color::FromHex(look.IsNight ? "F4F1EA" : "2B2F4A");
  look.Logo = look.Text;
  look.BackgroundType = ThemeBackgroundType::Mixed;
  look.SpriteBackground = UI::Kit::Sprite("home_bg_mosaic");
  return look;
}

}  // namespace Scenes
