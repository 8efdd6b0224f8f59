// The praise word of the game-over screen, drawn so that no word repeats before all were shown.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Random.h"

// A bag of the seven praise words: each draw takes one at random and removes it; an empty bag is
// refilled with all seven.
class HurrayWords {
 public:
  // The next word.
  std::string_view Next(engine::Random& random);
  // Words not drawn since the last refill.
  const std::vector<std::string_view>& Available() const { return _availableHurrayTexts; }

 private:
  // Words not yet used in this round.
  std::vector<std::string_view> _availableHurrayTexts;
};
