// Text keys: texts are not translated, so every key reads as an empty text.
#pragma once

#include <string>
#include <string_view>

// Look-up of translated texts by key.
class TextUtils {
 public:
  // The text of a key; "" because the game ships in one language.
  static std::string GetTextByKey(std::string_view /*key*/) { return {}; }
};
