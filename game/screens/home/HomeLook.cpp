#include "game/screens/home/HomeLook.h"

#include "game/screens/popups/PopupKit.h"

namespace Scenes {

HomeLook HomeLook::ForTheme(const std::string& themeId) {
  HomeLook look;
  look.ThemeId = themeId;
  look.HomePlay = engine::Color::FromHex("3CCB8C");
  look.HomeShop = engine::Color::FromHex("F2A93B");
  look.HomeLeaderBoard = engine::Color::FromHex("4BA3F5");
  look.HomeFeedback = engine::Color::FromHex("9B7BEA");
  look.BackgroundLight = engine::Color::FromHex("F5EFE4");
  look.BackgroundNight = engine::Color::FromHex("1B2038");
  look.TextColorLight = engine::Color::FromHex("2B2F4A");
  look.TextColorNight = engine::Color::FromHex("F4F1EA");
  look.BackgroundType = ThemeBackgroundType::Mixed;
  look.SpriteBackground = UI::Kit::Sprite("home_bg_mosaic");
  return look;
}

engine::Color HomeLook::TextColor(Profile::EThemeColor mode) const {
  return (mode == Profile::EThemeColor::Night ? TextColorNight : TextColorLight).WithAlpha(1.0f);
}

engine::Color HomeLook::Background(Profile::EThemeColor mode) const {
  return mode == Profile::EThemeColor::Night ? BackgroundNight : BackgroundLight;
}

}  // namespace Scenes
