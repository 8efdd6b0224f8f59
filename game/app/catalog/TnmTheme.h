// The looks of the tournament mode: entry 0 the normal look, entry 1 the Christmas look ("xmas").
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Data {

// One tournament look.
struct TnmThemeData {
  std::string Id;                    // "normal" or "xmas"
  std::string Currency;              // sprite of the tournament currency
  std::vector<std::string> Avatars;  // reward avatar sprites; entry i belongs to reward tier i
  std::string TnmHeaderImage;        // header picture of the tournament screens
  std::string TnmPopupImage;         // picture of the tournament popups

  // The avatar id of tier i: the file name of its picture without folder and extension
  // ("sprites/avatars/avatar13.svg" is "avatar13"); "" when there is no picture at that index.
  std::string AvatarId(size_t index) const;
};

// The "data/TournamentTheme" resource.
struct TnmTheme {
  std::vector<TnmThemeData> Themes;

  // Reads the resource; throws std::invalid_argument naming a missing or malformed field.
  static TnmTheme FromJson(const nlohmann::json& json);
};

}  // namespace Data
