// The two services of the application frame that the widgets call, in one place: text keys and
// sprites by path.
#pragma once

#include <string>
#include <string_view>

namespace UI::WidgetServices {

// The text of a text key. Texts are not translated in this game, so every key gives "".
std::string GetTextByKey(std::string_view key);
// The sprite (an engine resource name) for a sprite path: the path itself when a sprite file of
// that name ships, else "" (the image then shows its plain colour).
std::string GetSprite(std::string_view path);

}  // namespace UI::WidgetServices
