#include "game/gameplay/themes/ThemeLook.h"

#include "game/gameplay/GameConstants.h"

namespace Themes {
namespace {

using engine::Color;

// Element i of a list taken modulo its length (lists of sprites repeat over the block types).
template <typename T>
const T& cyclic(const std::vector<T>& list, int i) {
  const int n = static_cast<int>(list.size());
  return list[static_cast<size_t>(((i % n) + n) % n)];
}

// Element i of a list, or white when the list is too short (a theme missing colours draws white
// cells rather than reading past its list).
Color colourAt(const std::vector<Color>& list, int i) {
  if (i < 0 || static_cast<size_t>(i) >= list.size()) return Color::White();
  return list[static_cast<size_t>(i)];
}

// The background picture, or its tall-screen variant on tall screens when the theme has one.
std::string backgroundPicture(const Data::ThemeBackground& b, bool tallScreen) {
  if (tallScreen && !b.SpriteBackground_iPhoneX.empty()) return b.SpriteBackground_iPhoneX;
  return b.SpriteBackground;
}

}  // namespace

bool IsNeonTheme(std::string_view themeId) { return themeId == GameConstants::DefaultConfig::NeonId; }

bool ShowsChristmasDecoration(std::string_view currentThemeId) {
  return currentThemeId == GameConstants::DefaultConfig::XMasThemeId;
}

bool ThemeLook::IsNeon() const { return IsNeonTheme(_theme->Id); }
bool ThemeLook::IsXmas() const { return ShowsChristmasDecoration(_theme->Id); }

BoardBackgroundLook ThemeLook::BoardBackground(bool tallScreen) const {
  const Data::ThemeBackground& b = _theme->Background;
  const ImageLook tinted{true, "", BackgroundColor()};
  const ImageLook picture{true, backgroundPicture(b, tallScreen), Color::White()};
  BoardBackgroundLook look;
  switch (b.Type) {
    case 1:
      look.Background = picture;
      break;
    case 2:
      look.Background = tinted;
      look.Overlay = {true, b.SpriteBackground, Color::White()};
      break;
    case 3:
      look.BackgroundFull = picture;
      break;
    default:  // 0, and any unknown type, is the plain tinted board
      look.Background = tinted;
      break;
  }
  if (!b.SpriteBgBestScore.empty()) {
    look.BestScoreBackdrop = {true, b.SpriteBgBestScore, Color::White()};
    look.BestScoreSize = {static_cast<float>(b.BgBestScoreWidth), static_cast<float>(b.BgBestScoreHeight)};
  }
  // A hidden custom board goes back to the plain sprite so no stale frame shows when it comes back.
  look.CustomBoard = b.EnableCustomBoard ? ImageLook{true, b.SpriteCustomBoard, Color::White()} : ImageLook{};
  return look;
}

ImageLook ThemeLook::Tile() const {
  const Data::ThemeBackground& b = _theme->Background;
  return {true, b.SpriteGridTile, pick(b.GridColorLight, b.GridColorNight)};
}

CellLook ThemeLook::Cell(int type, bool onBoard, std::string_view defaultSprite) const {
  const Data::ThemeBackground& b = _theme->Background;
  CellLook look;
  if (!_theme->Blocks.empty()) {
    // Drawn cells carry their own colours; a theme without board sprites uses the tray ones.
    const auto& sprites = onBoard && !_theme->Blocks2.empty() ? _theme->Blocks2 : _theme->Blocks;
    look.Background = {true, cyclic(sprites, type), Color::White()};
    look.Overlay = {false, "", Color::White()};
    return look;
  }
  const std::string body = b.SpriteBlock.empty() ? std::string(defaultSprite) : b.SpriteBlock;
  look.Background = {true, body, colourAt(_theme->BlockColors, type)};
  // The overlay texture is a daylight effect of picture boards; night cells stay flat.
  const bool overlay = b.Type != 0 && !IsNight() && !b.SpriteOverlay.empty();
  look.Overlay = {overlay, overlay ? b.SpriteOverlay : std::string(), Color::White()};
  return look;
}

ImageLook ThemeLook::TrayBackdrop() const {
  const Data::ThemeBackground& b = _theme->Background;
  // The night colour keeps the day alpha: the plate must stay as see-through as it was designed.
  const Color c = pick(b.GridColorLight, b.GridColorNight).WithAlpha(b.GridColorLight.a);
  return {b.EnableBlockPlaceholder, b.SpriteBlockPlaceholder, c};
}

CellBurstLook ThemeLook::CellBurst(int type) const {
  const Data::CellExplosion& e = _theme->CellExplosionPrefab;
  CellBurstLook look;
  if (!IsNeon() || !e.Enabled()) return look;
  look.Enabled = true;
  look.Sprite = e.Sprite;
  // Colours follow the cell sprites, which repeat every Blocks.size() types.
  const int period = _theme->Blocks.empty() ? static_cast<int>(_theme->ColorForCells.size())
                                            : static_cast<int>(_theme->Blocks.size());
  look.StartColor = period > 0 ? colourAt(_theme->ColorForCells, ((type % period) + period) % period)
                               : Color::White();
  look.Count = e.Count;
  look.Lifetime = e.Lifetime;
  look.Speed = e.Speed;
  look.SpeedSpread = e.SpeedSpread;
  look.Size = e.Size;
  look.EndSize = e.EndSize;
  look.Gravity = e.Gravity;
  return look;
}

Color ThemeLook::BackgroundColor() const {
  return pick(_theme->Background.BackgroundLight, _theme->Background.BackgroundNight);
}

Color ThemeLook::ScoreTextColor() const {
  if (IsNeon()) return Color::White();
  return pick(_theme->TextColorLight, _theme->TextColorNight);
}

Color ThemeLook::CoinTextColor() const {
  if (IsNeon()) return Color::White();
  return pick(_theme->TextColorLight, _theme->TextColorNight).WithAlpha(0.95f);
}

Color ThemeLook::ButtonColor() const {
  return pick(_theme->UIColor.IngameButtonDayMode, _theme->UIColor.IngameButtonNightMode);
}

Color ThemeLook::BestScoreColor() const {
  return pick(_theme->UIColor.IngameBestScoreDayMode, _theme->UIColor.IngameBestScoreNightMode);
}

Color ThemeLook::RotationColor() const {
  return pick(_theme->UIColor.IngameRotationDayMode, _theme->UIColor.IngameRotationNightMode);
}

Color ThemeLook::RotationCostColor() const {
  return pick(_theme->UIColor.IngameRotationCostDayMode, _theme->UIColor.IngameRotationCostNightMode);
}

Color ThemeLook::RotationSlotColor() const {
  return IsNeon() ? _theme->UIColor.IngameRotationAnimation : ButtonColor();
}

Color ThemeLook::EarnCoinTextColor() const {
  return pick(_theme->UIColor.EarnCoinTextColorLight, _theme->UIColor.EarnCoinTextColorNight).WithAlpha(0.7f);
}

Color ThemeLook::BannerBorderColor() const {
  return pick(_theme->BannerBorderColorLight, _theme->BannerBorderColorNight);
}

Color ThemeLook::HomeTextColor() const {
  return pick(_theme->TextColorLight, _theme->TextColorNight).WithAlpha(1.0f);
}

Color ThemeLook::HomeLogoColor() const { return IsNeon() ? Color::White() : HomeTextColor(); }

ImageLook ThemeLook::DayNightToggle() const {
  const Data::ThemeBackground& b = _theme->Background;
  return {b.EnableSwitchDayNightButton, IsNight() ? b.SpriteSwitchNight : b.SpriteSwitchDay, ButtonColor()};
}

}  // namespace Themes
