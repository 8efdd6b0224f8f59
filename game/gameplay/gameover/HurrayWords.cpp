/*
 * Draws words at random without replacement from a bag that refills itself once it runs empty.
 */
#include "game/gameplay/gameover/HurrayWords.h"

#include "game/gameplay/GameConstants.h"

std::string_view HurrayWords::Next(engine::Random& random) {
  // The first call also lands here, since the bag starts empty.
  if (_availableHurrayTexts.empty()) {
    const auto& words = GameConstants::TextKeys::GameOver::WordsWhenDontBreakBestScore;
    _availableHurrayTexts.assign(words.begin(), words.end());
  }
  const int index = random.Range(0, static_cast<int>(_availableHurrayTexts.size()));
  const std::string_view word = _availableHurrayTexts[static_cast<size_t>(index)];
  _availableHurrayTexts.erase(_availableHurrayTexts.begin() + index);
  return word;
}
