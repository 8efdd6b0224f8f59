// The counters and texts of the game-over screen: rank text, finished-game counters by day and the
// lifetime score.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Rules of the game-over screen that need no window.
struct GameOverRules {
  // Ranks above this are not known yet (the backend has not answered).
  static constexpr int UnknownRankAbove = 10000000;
  // Ranks above this show as "99999+".
  static constexpr int LargestShownRank = 100000;
  // Stored count of finished games.
  static constexpr std::string_view KeyCompletedGameCount = "completed_game_count";
  // Stored count of games finished today.
  static constexpr std::string_view KeyCompletedGameTodayCount = "completed_game_today_count";
  // Stored day of the year of the last finished game.
  static constexpr std::string_view KeyLastDay = "last_day_save_completed_game_today_count";
  // Stored lifetime score (the notification manager keeps it).
  static constexpr std::string_view KeyLifetimeScore = "noti_lifetime_score";
  // Stored flag: the leaderboard pointer of the classic game-over screen was shown.
  static constexpr std::string_view KeyDidOnboardingGameover = "pf_did_onboarding_gameover";
  // Stored flag: the same in tournament mode.
  static constexpr std::string_view KeyDidOnboardingGameoverTnm = "pf_did_onboarding_gameover_tnm";

  // The rank label: the number up to 100000, "99999+" up to 10000000, nothing while unknown.
  static std::optional<std::string> RankText(int rank);

  // What counting a finished game did.
  struct CompletedGame {
    // Finished games before this one.
    int CountBefore = 0;
    // Finished games including this one.
    int Count = 0;
    // Games finished today including this one.
    int TodayCount = 0;
    // This was the fifth finished game (END_5TH_GAME is due).
    bool IsFifthGame = false;
  };
  // Counts one finished game on the given day of the year in the stored settings and flushes them.
  static CompletedGame CountCompletedGame(int dayOfYear);
  // Today's day of the year (1 to 366), local time.
  static int TodayDayOfYear();

  // The lifetime score after a game: the stored value plus the score; with nothing stored, the
  // leaderboard best plus the score unless the two are equal (the best then already holds it).
  static float LifetimeScore(float stored, int leaderboardBest, int score);
};
