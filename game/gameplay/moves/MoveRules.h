// After a placement: can the player still move, and if not, continue offer or game over; the rotate
// suggestion and the idle hint.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/gameplay/board/BoardModel.h"

// The block types in tray slots 0, 1, 2; EmptySlot where the block has been placed.
using TrayTypes = std::array<int, 3>;

// What the game screen does after the move check.
enum class MoveOutcome {
  // Some offered block fits: play on.
  PlayOn,
  // Nothing fits and the continue is allowed: mark it used, state Gameover, open the continue offer.
  OfferContinue,
  // Nothing fits and no continue: state Gameover, show the no-more-moves banner, then the game over.
  GameOver,
};

// What the game screen needs to know for the move check (the profile, the ad manager and the screen
// state own these values; the rules read none of them themselves).
struct MoveCheckInputs {
  // Coins in the wallet.
  int Coins = 0;
  // A rewarded advert is loaded for the rewarded unit.
  bool RewardedAdLoaded = false;
  // The continue has already been offered in this game (also restored from a saved game).
  bool ContinueUsed = false;
  // The leaderboard best score; 0 means no game has been recorded yet.
  int LeaderboardBest = 0;
  // The game has already broken the leaderboard best.
  bool IsBreakBestScore = false;
  // A best-score banner is playing right now.
  bool BestScoreEffectRunning = false;
};

// The move check's decision and how the screen must present it.
struct MoveDecision {
  // Play on, continue offer or game over.
  MoveOutcome Outcome = MoveOutcome::PlayOn;
  // Seconds before the continue offer or the banner starts (lets removal animations play).
  float Delay = 0;
  // The continue counts as used from now on (set with OfferContinue; keep and save it).
  bool ContinueUsed = false;
  // GameOver: the game broke the best score (a first game always does).
  bool IsBreakBestScore = false;
  // GameOver: the banner's delay, longer while a best-score banner plays.
  float BannerDelay = 0;
  // GameOver: the banner's sound.
  std::string_view Sound;
};

// The idle hint: the block to highlight and where.
struct HintChoice {
  // Tray slot of the block.
  int Slot = 0;
  // Its only available position.
  BoardIndex Position;
};

// The decisions of the move check, the rotate suggestion and the idle hint.
class MoveRules {
 public:
  // A tray slot without a block.
  static constexpr int EmptySlot = -1;
  // Coins a continue costs.
  static constexpr int ContinuePrice = 50;
  // What the tray holds after a continue: three single cells.
  static constexpr TrayTypes ContinueTray = {0, 0, 0};
  // Banner sound when the game broke the best score.
  static constexpr std::string_view SoundGameOverHighScore = "sfx_game_over_high_score";
  // Banner sound otherwise.
  static constexpr std::string_view SoundGameOver = "sfx_game_over";

  // True when at least one offered block fits somewhere as offered (rotations are not tried).
  static bool AnyBlockFits(const BoardModel& board, const TrayTypes& tray);
  // The continue is allowed: not used yet in this game, and 50 coins or a loaded rewarded advert.
  static bool canPlayOMC(int coins, bool rewardedAdLoaded, bool continueUsed);
  // The check after a placement that removed removedLines lines (the tray already refilled).
  static MoveDecision checkAvailableSlots(const BoardModel& board, const TrayTypes& tray, int removedLines,
                                          const MoveCheckInputs& inputs);
  // The game over with the given delay (also what cancelling the continue offer leads to, with its
  // own delay).
  static MoveDecision doGameover(float delay, const MoveCheckInputs& inputs);

  // A rotation of type (in cycle order, the type itself excluded) that fits somewhere; nullopt if none.
  static std::optional<int> FindRotationThatFits(const BoardModel& board, int type);
  // The rotate suggestion is due: the booster was never used ("did_use_rotate" unset) and some offered
  // block that fits nowhere would fit somewhere in another rotation.
  static bool checkShowRotateOnboarding(const BoardModel& board, const TrayTypes& tray, bool didUseRotate);
  // The idle hint: the first slot whose block has exactly one position; nullopt when none has.
  static std::optional<HintChoice> checkShowHint(const BoardModel& board, const TrayTypes& tray);
};
