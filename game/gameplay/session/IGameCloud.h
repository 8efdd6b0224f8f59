// What the game screen reads from and posts to the game backend's client.
#pragma once

#include <cstdint>

// The backend client's cached scores and the posts of a finished game. The backend client stands
// behind it once it exists; until then OfflineGameCloud keeps the local caches.
class IGameCloud {
 public:
  virtual ~IGameCloud() = default;
  // The leaderboard best score (0 when no game was recorded).
  virtual int32_t BestScore() const = 0;
  // Tournament stars already posted.
  virtual int32_t Stars() const = 0;
  // The classic rank; above 10000000 while not known.
  virtual int32_t RankClassic() const = 0;
  // The tournament rank; above 10000000 while not known.
  virtual int32_t RankTournament() const = 0;
  // Posts a classic best score.
  virtual void PostScore(int32_t score) = 0;
  // Posts the stars of one tournament game (clearedBlocks -1 when unknown).
  virtual void PostStar(int32_t stars, int32_t clearedBlocks) = 0;
};

// The backend client's behaviour without a backend: the best score is kept in the client's own
// cache key, so it carries over when the real client arrives; no tournament runs, so stars are
// dropped and tournament mode ends; ranks stay unknown.
class OfflineGameCloud : public IGameCloud {
 public:
  // Stored obfuscated best score of the backend client's cache.
  static constexpr const char* KeyBestScore = "pf_playfab_best_score_encrypt";
  // Stored obfuscated stars of the backend client's cache.
  static constexpr const char* KeyStars = "pf_playfab_stars_encrypt";
  // Stored tournament-mode flag.
  static constexpr const char* KeyTournamentMode = "pf_is_tournament_mode";
  // A rank that is not known.
  static constexpr int32_t UnknownRank = 10000001;

  int32_t BestScore() const override;
  int32_t Stars() const override;
  int32_t RankClassic() const override { return UnknownRank; }
  int32_t RankTournament() const override { return UnknownRank; }
  void PostScore(int32_t score) override;
  void PostStar(int32_t stars, int32_t clearedBlocks) override;
};
