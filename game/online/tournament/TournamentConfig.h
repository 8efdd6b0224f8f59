// The description of one tournament, as the operators publish it in the remote value
// "tournament_config".
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// One tournament: its id, its days, its reward tiers and its look. Shared read-only once parsed.
struct TournamentConfig {
  // One thing a reward tier or a shop package gives: a theme, an avatar, coins, rotates or no-ads.
  struct Item {
    std::string Type;  // "theme", "avatar", "coin", "rotate" or "no_ads"
    std::string Id;    // theme or avatar id
    int Amount = 0;    // coins or rotates
  };

  // The reward of the players ranked MinRank to MaxRank (1-based, inclusive).
  struct Reward {
    std::string RewardID;     // item id the operators grant to the tier's players
    int MinRank = -1;         // best rank of the tier
    int MaxRank = -1;         // worst rank of the tier
    std::vector<Item> Items;  // what the tier gives
  };

  int Id = 0;  // tournament number; the next tournament has the next number
  // Start and end, 00:00 UTC; the built-in tournament lies in the past so it counts as ended.
  std::chrono::sys_seconds StartDate = DefaultStart();
  std::chrono::sys_seconds EndDate = DefaultEnd();
  std::vector<Reward> Rewards;        // reward tiers in the order published
  int PlayfabLeaderboardVersion = 0;  // version of the "tournament_star" leaderboard this tournament uses
  std::string ThemeId;                // look of the tournament ("xmas" for the Christmas look)
  std::string IntroText;              // message of the new-tournament popup ("" for the standard one)
  std::string LastTnmThemeId;         // look of the tournament before this one

  // Reads the JSON text of "tournament_config". Missing fields get their documented fallback and a
  // field of the wrong kind gets the same fallback plus a warning; text that is not a JSON object
  // throws std::invalid_argument.
  static TournamentConfig FromJson(std::string_view json);

  // Built-in dates of the configuration in force before anything was fetched.
  static std::chrono::sys_seconds DefaultStart();
  static std::chrono::sys_seconds DefaultEnd();
};

}  // namespace Data
