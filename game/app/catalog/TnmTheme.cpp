/*
 * Turns the tournament looks resource into records and derives avatar ids from their picture
 * paths. FromJson builds the whole list before returning it, so an exception on one entry leaves
 * the caller with no partial result.
 */
#include "game/app/catalog/TnmTheme.h"

#include <filesystem>
#include <stdexcept>

#include "game/app/catalog/CatalogJson.h"

namespace Data {

namespace cj = catalogjson;

std::string TnmThemeData::AvatarId(size_t index) const {
  if (index >= Avatars.size()) return {};
  return std::filesystem::path(Avatars[index]).stem().string();
}

TnmTheme TnmTheme::FromJson(const nlohmann::json& j) {
  TnmTheme theme;
  // For a non-object, the end iterator is only a placeholder; the check below tests the type first
  // and throws before using it.
  const auto it = j.is_object() ? j.find("Themes") : j.end();
  if (!j.is_object() || it == j.end() || !it->is_array()) throw std::invalid_argument("no \"Themes\" list");
  for (const auto& entry : *it) {
    TnmThemeData data;
    data.Id = cj::Text(entry, "Id");
    data.Currency = cj::Text(entry, "Currency");
    data.Avatars = cj::Texts(entry, "Avatars");
    data.TnmHeaderImage = cj::OptionalText(entry, "TnmHeaderImage");
    data.TnmPopupImage = cj::OptionalText(entry, "TnmPopupImage");
    theme.Themes.push_back(std::move(data));
  }
  return theme;
}

}  // namespace Data
