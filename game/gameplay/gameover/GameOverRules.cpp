/*
 * Turns ranks into label text, keeps the finished-game counters in the stored settings and works
 * out the lifetime score. Only CountCompletedGame writes to the settings; the other methods just
 * return values.
 */
#include "game/gameplay/gameover/GameOverRules.h"

#include <ctime>

#include "engine/storage/PlayerPrefs.h"

std::optional<std::string> GameOverRules::RankText(int rank) {
  if (rank > UnknownRankAbove) return std::nullopt;
  if (rank > LargestShownRank) return std::string("99999+");
  return std::to_string(rank);
}

GameOverRules::CompletedGame GameOverRules::CountCompletedGame(int dayOfYear) {
  CompletedGame result;
  result.CountBefore = engine::PlayerPrefs::GetInt(KeyCompletedGameCount, 0);
  result.Count = result.CountBefore + 1;
  engine::PlayerPrefs::SetInt(KeyCompletedGameCount, result.Count);
  // The last day must be read before it is overwritten below. The default -1 matches no real day,
  // so the first game starts at 1; two games on day 200 give 1 and 2, and the next on day 201
  // gives 1 again.
  const int lastDay = engine::PlayerPrefs::GetInt(KeyLastDay, -1);
  result.TodayCount =
      lastDay == dayOfYear ? engine::PlayerPrefs::GetInt(KeyCompletedGameTodayCount, 0) + 1 : 1;
  engine::PlayerPrefs::SetInt(KeyCompletedGameTodayCount, result.TodayCount);
  engine::PlayerPrefs::SetInt(KeyLastDay, dayOfYear);
  engine::PlayerPrefs::Save();
  result.IsFifthGame = result.CountBefore == 4;
  return result;
}

int GameOverRules::TodayDayOfYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_yday counts from 0, so 1 January gives 1.
  return local.tm_yday + 1;
}

// With nothing stored, best 800 and score 300 give 1100, while best 500 and score 500 give 500.
float GameOverRules::LifetimeScore(float stored, int leaderboardBest, int score) {
  if (stored != 0) return stored + static_cast<float>(score);
  if (leaderboardBest == score) return static_cast<float>(leaderboardBest);
  return static_cast<float>(leaderboardBest + score);
}
