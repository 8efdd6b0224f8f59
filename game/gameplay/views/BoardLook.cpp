/*
 * Answers which colour or sprite to draw for the current theme and mode, without changing any
 * state. Most colour getters follow one pattern: no theme gives a fixed built-in colour, whatever
 * Night says, and a theme gives its night or day value. Sprites and block colours also fall back
 * when a theme is set but leaves them empty.
 */
#include "game/gameplay/views/BoardLook.h"

#include "engine/scene/Node.h"
#include "game/gameplay/GameConstants.h"

namespace {
// The built-in palette: a calm navy board with warm, saturated blocks.
const engine::Color kDefaultBlocks[] = {engine::Color::FromHex("F2A93B"), engine::Color::FromHex("4FC3F7"),
                                        engine::Color::FromHex("7E57C2"), engine::Color::FromHex("EF5350"),
                                        engine::Color::FromHex("66BB6A"), engine::Color::FromHex("FFCA28"),
                                        engine::Color::FromHex("26C6DA"), engine::Color::FromHex("AB47BC")};
}  // namespace

bool BoardLook::IsNeon() const {
  return Theme != nullptr && Theme->Id == GameConstants::DefaultConfig::NeonId;
}

bool BoardLook::IsXmas() const {
  return Theme != nullptr && Theme->Id == GameConstants::DefaultConfig::XMasThemeId;
}

engine::Color BoardLook::TextColor() const {
  if (Theme == nullptr) return engine::Color::White();
  return Night ? Theme->TextColorNight : Theme->TextColorLight;
}

engine::Color BoardLook::GridColor() const {
  if (Theme == nullptr) return engine::Color::FromHex("2A3158");
  return Night ? Theme->Background.GridColorNight : Theme->Background.GridColorLight;
}

std::string BoardLook::TileSprite() const {
  // An empty name in the theme counts as no tile, so callers get the default sprite in both cases.
  if (Theme != nullptr && !Theme->Background.SpriteGridTile.empty()) return Theme->Background.SpriteGridTile;
  return DefaultTileSprite;
}

// Night has no influence here: block colours come from the theme's list, or from the built-in
// palette when that list is empty.
engine::Color BoardLook::BlockColor(int type) const {
  if (Theme != nullptr && !Theme->BlockColors.empty()) return Theme->BlockColor(type);
  const int count = static_cast<int>(sizeof(kDefaultBlocks) / sizeof(kDefaultBlocks[0]));
  // Adding count before the second modulo keeps the index in range for negative types, as % in C++
  // keeps the sign. Type -3 gives -3 + 8 = 5, and type 13 also gives 5.
  return kDefaultBlocks[((type % count) + count) % count];
}

engine::Color BoardLook::BackgroundColor() const {
  if (Theme == nullptr) return engine::Color::FromHex("1B2038");
  return Night ? Theme->Background.BackgroundNight : Theme->Background.BackgroundLight;
}

engine::Color BoardLook::ButtonColor() const {
  if (Theme == nullptr) return engine::Color::FromHex("F2A93B");
  return Night ? Theme->UIColor.IngameButtonNightMode : Theme->UIColor.IngameButtonDayMode;
}

engine::Color BoardLook::BestScoreColor() const {
  if (Theme == nullptr) return engine::Color::FromHex("FFD54F");
  return Night ? Theme->UIColor.IngameBestScoreNightMode : Theme->UIColor.IngameBestScoreDayMode;
}

// The built-in value equals the second palette colour, while the price panel below uses the first,
// so the two stay distinct without a theme.
engine::Color BoardLook::RotationColor() const {
  if (Theme == nullptr) return engine::Color::FromHex("4FC3F7");
  return Night ? Theme->UIColor.IngameRotationNightMode : Theme->UIColor.IngameRotationDayMode;
}

engine::Color BoardLook::RotationCostColor() const {
  if (Theme == nullptr) return engine::Color::FromHex("F2A93B");
  return Night ? Theme->UIColor.IngameRotationCostNightMode : Theme->UIColor.IngameRotationCostDayMode;
}

engine::Color BoardLook::EarnCoinTextColor() const {
  if (Theme == nullptr) return engine::Color::White();
  return Night ? Theme->UIColor.EarnCoinTextColorNight : Theme->UIColor.EarnCoinTextColorLight;
}
