// English names of regions by their ISO 3166-1 two-letter codes.
#pragma once

#include <string_view>

namespace Selkan::GameOps {

// The region-name table.
class CountryNames {
 public:
  // The English short name of a region code in capitals ("US" is "United States"); "" when unknown.
  static std::string_view EnglishName(std::string_view code);
};

}  // namespace Selkan::GameOps
