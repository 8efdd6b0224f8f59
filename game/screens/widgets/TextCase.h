// Upper-casing of UTF-8 texts for labels shown in capitals.
#pragma once

#include <string>
#include <string_view>

namespace UI {

// The text in capitals: ASCII, the accented Latin letters (Latin-1 and Latin Extended-A), Greek
// and Cyrillic; every other character (and any malformed byte) is kept as it is.
std::string ToUpperText(std::string_view text);

}  // namespace UI
