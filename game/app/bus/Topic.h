// The topics of the message bus.
#pragma once

#include <cstdint>

namespace ZMBus {

// What a bus event is about; the values are fixed.
enum class Topic : int32_t {
  COIN_CHANGE = 0,             // the coin balance changed
  CHANGE_THEME = 1,            // the current theme changed
  CHANGE_THEME_COLOR = 2,      // light and night mode switched
  BEST_SCORE_UPDATED = 3,      // a game ended with a best score ("noti_best_score")
  CURRENT_SCORE_UPDATED = 4,   // the running game was saved ("noti_current_score")
  LIFETIME_SCORE_UPDATED = 5,  // the game-over popup opened (lifetime, current and best score)
};

// Number of topics.
inline constexpr int TopicCount = 6;

}  // namespace ZMBus
