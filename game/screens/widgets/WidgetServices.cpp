/*
 * Answers lookups with plain strings, an empty one meaning there is nothing to show; GetSprite
 * only checks that a file exists and hands back the path unchanged.
 */
#include "game/screens/widgets/WidgetServices.h"

#include "engine/storage/Resources.h"

namespace UI::WidgetServices {

std::string GetTextByKey(std::string_view /*key*/) {
  return std::string();
}

std::string GetSprite(std::string_view path) {
  if (path.empty()) return std::string();
  return engine::Resources::Find(path, {".svg", ".png"}).has_value() ? std::string(path) : std::string();
}

}  // namespace UI::WidgetServices
