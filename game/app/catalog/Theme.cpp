/*
 * Turns a theme record into a Theme and checks how its parts fit together. FromJson is strict: a
 * missing or malformed required field throws, so no half-read theme gets out. Problems runs
 * afterwards on the finished theme and describes values that are well formed but do not match each
 * other, leaving it to the caller whether to use the theme. Sizes and ranges are therefore judged
 * there, not while reading.
 */
#include "game/app/catalog/Theme.h"

#include <fmt/format.h>

#include <cmath>

#include "game/app/catalog/CatalogJson.h"

namespace Data {
namespace {

using nlohmann::json;
namespace cj = catalogjson;

// The type, the grid tile and the four colours are required; absent sprites become "", absent
// switches false and absent sizes 0.
ThemeBackground ReadBackground(const json& j) {
  ThemeBackground b;
  // Any whole number passes here; Problems reports one outside 0..3.
  b.Type = cj::Int(j, "Type");
  b.EnableCustomBoard = cj::OptionalBool(j, "EnableCustomBoard", false);
  b.SpriteCustomBoard = cj::OptionalText(j, "SpriteCustomBoard");
  b.SpriteGridTile = cj::Text(j, "SpriteGridTile");
  b.GridColorLight = cj::Colour(j, "GridColorLight");
  b.GridColorNight = cj::Colour(j, "GridColorNight");
  b.SpriteOverlay = cj::OptionalText(j, "SpriteOverlay");
  b.SpriteBlock = cj::OptionalText(j, "SpriteBlock");
  b.EnableBlockPlaceholder = cj::OptionalBool(j, "EnableBlockPlaceholder", false);
  b.SpriteBlockPlaceholder = cj::OptionalText(j, "SpriteBlockPlaceholder");
  b.BackgroundLight = cj::Colour(j, "BackgroundLight");
  b.BackgroundNight = cj::Colour(j, "BackgroundNight");
  b.EnableSwitchDayNightButton = cj::OptionalBool(j, "EnableSwitchDayNightButton", false);
  b.SpriteSwitchDay = cj::OptionalText(j, "SpriteSwitchDay");
  b.SpriteSwitchNight = cj::OptionalText(j, "SpriteSwitchNight");
  b.SpriteBackground = cj::OptionalText(j, "SpriteBackground");
  b.SpriteBackground_iPhoneX = cj::OptionalText(j, "SpriteBackground_iPhoneX");
  b.SpriteBgBestScore = cj::OptionalText(j, "SpriteBgBestScore");
  b.BgBestScoreWidth = cj::OptionalInt(j, "BgBestScoreWidth", 0);
  b.BgBestScoreHeight = cj::OptionalInt(j, "BgBestScoreHeight", 0);
  return b;
}

// Every colour is required, so a theme lacking one is refused as a whole; the sprites, the swap
// switch and the icon offset may be absent.
ThemeUIColor ReadUIColor(const json& j) {
  ThemeUIColor u;
  u.HomePlay = cj::Colour(j, "HomePlay");
  u.HomeShop = cj::Colour(j, "HomeShop");
  u.HomeLeaderBoard = cj::Colour(j, "HomeLeaderBoard");
  u.HomeFeedback = cj::Colour(j, "HomeFeedback");
  u.SpriteHomePlay = cj::OptionalText(j, "SpriteHomePlay");
  u.SpriteHomeShop = cj::OptionalText(j, "SpriteHomeShop");
  u.SpriteHomeLeaderBoard = cj::OptionalText(j, "SpriteHomeLeaderBoard");
  u.SpriteHomeFeedback = cj::OptionalText(j, "SpriteHomeFeedback");
  u.SpriteHomeLogo = cj::OptionalText(j, "SpriteHomeLogo");
  u.SpriteHomeTournament = cj::OptionalText(j, "SpriteHomeTournament");
  u.IsEnableSwapSprite = cj::OptionalBool(j, "IsEnableSwapSprite", false);
  u.SpriteHomePlayPressed = cj::OptionalText(j, "SpriteHomePlayPressed");
  u.SpriteHomeShopPressed = cj::OptionalText(j, "SpriteHomeShopPressed");
  u.SpriteHomeLeaderBoardPressed = cj::OptionalText(j, "SpriteHomeLeaderBoardPressed");
  u.SpriteHomeFeedbackPressed = cj::OptionalText(j, "SpriteHomeFeedbackPressed");
  u.HomeButtonIconY = cj::OptionalFloat(j, "HomeButtonIconY", 0.0f);
  u.IngameButtonDayMode = cj::Colour(j, "IngameButtonDayMode");
  u.IngameButtonNightMode = cj::Colour(j, "IngameButtonNightMode");
  u.IngameBestScoreDayMode = cj::Colour(j, "IngameBestScoreDayMode");
  u.IngameBestScoreNightMode = cj::Colour(j, "IngameBestScoreNightMode");
  u.IngameRotationDayMode = cj::Colour(j, "IngameRotationDayMode");
  u.IngameRotationNightMode = cj::Colour(j, "IngameRotationNightMode");
  u.IngameRotationCostDayMode = cj::Colour(j, "IngameRotationCostDayMode");
  u.IngameRotationCostNightMode = cj::Colour(j, "IngameRotationCostNightMode");
  u.IngameRotationAnimation = cj::Colour(j, "IngameRotationAnimation");
  u.Title = cj::Colour(j, "Title");
  u.EarnCoinTextColorLight = cj::Colour(j, "EarnCoinTextColorLight");
  u.EarnCoinTextColorNight = cj::Colour(j, "EarnCoinTextColorNight");
  return u;
}

std::vector<ComboData> ReadCombos(const json& j) {
  std::vector<ComboData> combos;
  const auto it = j.find("ComboData");
  // Missing or null means no combos, while any other value that is not a list throws.
  if (it == j.end() || it->is_null()) return combos;
  if (!it->is_array()) throw std::invalid_argument("field \"ComboData\": not a list");
  for (const auto& entry : *it) {
    // An entry that is not an object does not throw: both readers treat it as having no fields,
    // which gives an empty name and no sprites.
    combos.push_back({cj::OptionalText(entry, "Name"), cj::Texts(entry, "Sprites")});
  }
  return combos;
}

// Returns the default CellExplosion when the record has none. Once the object is present, Sprite
// and Count become required.
CellExplosion ReadExplosion(const json& j) {
  CellExplosion e;
  const auto it = j.find("CellExplosionPrefab");
  if (it == j.end() || it->is_null()) return e;
  if (!it->is_object()) throw std::invalid_argument("field \"CellExplosionPrefab\": not an object");
  const json& p = *it;
  e.Sprite = cj::Text(p, "Sprite");
  e.Count = cj::Int(p, "Count");
  // Each default applies to its own field, so a record with only Sprite and Count gets Lifetime
  // 0.6, Speed 300, Size 16 and 0 for the other three.
  e.Lifetime = cj::OptionalFloat(p, "Lifetime", 0.6f);
  e.Speed = cj::OptionalFloat(p, "Speed", 300.0f);
  e.SpeedSpread = cj::OptionalFloat(p, "SpeedSpread", 0.0f);
  e.Size = cj::OptionalFloat(p, "Size", 16.0f);
  e.EndSize = cj::OptionalFloat(p, "EndSize", 0.0f);
  e.Gravity = cj::OptionalFloat(p, "Gravity", 0.0f);
  return e;
}

}  // namespace

int Theme::OldPrice() const {
  if (!IsOnSale()) return CoinValue;
  return static_cast<int>(std::ceil(static_cast<double>(CoinValue) / static_cast<double>(SaleOffPercent)));
}

// A type without an entry gives white, so a short list is never read past its end: with 5 colours,
// type 4 gets the last one and type 5 gets white.
engine::Color Theme::BlockColor(int type) const {
  if (type < 0 || static_cast<size_t>(type) >= BlockColors.size()) return engine::Color::White();
  return BlockColors[static_cast<size_t>(type)];
}

Theme Theme::FromJson(const json& j) {
  // Without this test a list or a number would be reported as a missing "Id", because the field
  // readers see no fields in it.
  if (!j.is_object()) throw std::invalid_argument("a theme record is not a JSON object");
  Theme t;
  t.Id = cj::Text(j, "Id");
  t.Name = cj::Text(j, "Name");
  t.CoinValue = cj::Int(j, "CoinValue");
  t.ThemeBackgroundPath = cj::OptionalText(j, "ThemeBackgroundPath");
  t.ThemeBlock = cj::OptionalText(j, "ThemeBlock");
  t.ThemeBlockOverlay = cj::OptionalText(j, "ThemeBlockOverlay");
  // The colour lists may be absent or of any length here; Problems compares their sizes with what
  // is needed.
  t.ThemeGridColors = cj::Colours(j, "ThemeGridColors");
  t.ThemeNameColor = cj::Colour(j, "ThemeNameColor");
  t.BlockColors = cj::Colours(j, "BlockColors");
  // An error inside a nested record names just the inner field, for example "GridColorLight"
  // without "Background" in front.
  t.Background = ReadBackground(cj::Object(j, "Background"));
  t.TextColorLight = cj::Colour(j, "TextColorLight");
  t.TextColorNight = cj::Colour(j, "TextColorNight");
  t.BannerBorderColorLight = cj::Colour(j, "BannerBorderColorLight");
  t.BannerBorderColorNight = cj::Colour(j, "BannerBorderColorNight");
  t.UIColor = ReadUIColor(cj::Object(j, "UIColor"));
  t.Blocks = cj::Texts(j, "Blocks");
  t.Blocks2 = cj::Texts(j, "Blocks2");
  // These two readers get the whole record and find their own key, since both parts are optional
  // and Object would throw for a missing one.
  t.ComboData = ReadCombos(j);
  t.CellExplosionPrefab = ReadExplosion(j);
  t.ColorForCells = cj::Colours(j, "ColorForCells");
  t.SaleOffPercent = cj::OptionalFloat(j, "SaleOffPercent", 0.0f);
  return t;
}

// Collects every finding instead of stopping at the first; an empty result means that no check
// failed.
std::vector<std::string> Theme::Problems() const {
  std::vector<std::string> problems;
  // Surplus colours are reported as well as missing ones.
  if (BlockColors.size() != kBlockTypes) {
    problems.push_back(fmt::format("{} block colours instead of {}", BlockColors.size(), kBlockTypes));
  }
  // Preview colours are counted only for a theme without Blocks sprites; with sprites the list may
  // even be empty.
  if (Blocks.empty() && ThemeGridColors.size() < kPreviewCells) {
    problems.push_back(
        fmt::format("{} preview colours, fewer than {}", ThemeGridColors.size(), kPreviewCells));
  }
  if (Background.Type < 0 || Background.Type > 3) {
    problems.push_back(fmt::format("background type {} is not 0..3", Background.Type));
  }
  // This also runs for a type outside the range, so type 5 without a sprite gives two messages.
  if (Background.Type != 0 && Background.SpriteBackground.empty()) {
    problems.push_back("a background type other than 0 without SpriteBackground");
  }
  // The two flags differ exactly when one list is set and the other is not.
  if (Blocks.empty() != Blocks2.empty())
    problems.push_back("Blocks and Blocks2 must both be empty or both set");
  // One of the three sources is enough; the problem arises only when all of them are empty.
  if (Blocks.empty() && Background.SpriteBlock.empty() && ThemeBlock.empty()) {
    problems.push_back("no cell sprite (Blocks, SpriteBlock or ThemeBlock)");
  }
  // The burst picks its colour by type modulo the number of Blocks sprites.
  if (CellExplosionPrefab.Enabled() && (Blocks.empty() || ColorForCells.size() < Blocks.size())) {
    // With 6 sprites and 5 colours, type 5 would pick 5 % 6 = 5, one past the last colour.
    problems.push_back("a particle burst needs Blocks sprites and a ColorForCells entry for each");
  }
  if (CoinValue < 0) problems.push_back("negative price");
  // 0 is accepted and is also what a missing field gives; 1 is already outside.
  if (SaleOffPercent < 0.0f || SaleOffPercent >= 1.0f) problems.push_back("SaleOffPercent outside [0, 1)");
  return problems;
}

}  // namespace Data
