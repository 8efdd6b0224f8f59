/*
 * Decides from the board's masks of available positions and the three tray types what can happen
 * next, keeping no state of its own. checkAvailableSlots tests the offered blocks first, then the
 * continue, and otherwise hands over to doGameover. The rotate suggestion and the hint read the
 * same masks, the first for blocks that fit nowhere, the second for a block with a single
 * position.
 */
#include "game/gameplay/moves/MoveRules.h"

#include "game/gameplay/GameConstants.h"
#include "game/gameplay/blocks/BlockHelper.h"

bool MoveRules::AnyBlockFits(const BoardModel& board, const TrayTypes& tray) {
  for (int type : tray)
    if (type != EmptySlot && board.AvailableMask(type) != 0) return true;
  return false;
}

bool MoveRules::canPlayOMC(int coins, bool rewardedAdLoaded, bool continueUsed) {
  return !continueUsed && (coins >= ContinuePrice || rewardedAdLoaded);
}

MoveDecision MoveRules::checkAvailableSlots(const BoardModel& board, const TrayTypes& tray, int removedLines,
                                            const MoveCheckInputs& inputs) {
  const float delay = removedLines > 0 ? GameConstants::Timing::MoveCheckDelayAfterClear : 0.0f;
  MoveDecision decision;
  decision.Delay = delay;
  decision.ContinueUsed = inputs.ContinueUsed;
  decision.IsBreakBestScore = inputs.IsBreakBestScore;
  if (AnyBlockFits(board, tray)) return decision;
  if (canPlayOMC(inputs.Coins, inputs.RewardedAdLoaded, inputs.ContinueUsed)) {
    decision.Outcome = MoveOutcome::OfferContinue;
    decision.ContinueUsed = true;
    return decision;
  }
  return doGameover(delay, inputs);
}

MoveDecision MoveRules::doGameover(float delay, const MoveCheckInputs& inputs) {
  MoveDecision decision;
  decision.Outcome = MoveOutcome::GameOver;
  decision.Delay = delay;
  decision.ContinueUsed = inputs.ContinueUsed;
  // With LeaderboardBest 0 there is nothing to beat, so the game counts as a best score even when
  // the input flag is false, and the sound below follows this result.
  decision.IsBreakBestScore = inputs.IsBreakBestScore || inputs.LeaderboardBest == 0;
  decision.BannerDelay =
      delay + (inputs.BestScoreEffectRunning ? GameConstants::Timing::BestScoreBannerExtraDelay : 0.0f);
  decision.Sound = decision.IsBreakBestScore ? SoundGameOverHighScore : SoundGameOver;
  return decision;
}

std::optional<int> MoveRules::FindRotationThatFits(const BoardModel& board, int type) {
  // Ends when RotateBlock comes back to type, so the rotations must form a closed cycle; a type
  // that turns into itself gives nullopt at once.
  for (int rotated = BlockHelper::RotateBlock(type); rotated != type;
       rotated = BlockHelper::RotateBlock(rotated))
    if (board.AvailableMask(rotated) != 0) return rotated;
  return std::nullopt;
}

bool MoveRules::checkShowRotateOnboarding(const BoardModel& board, const TrayTypes& tray, bool didUseRotate) {
  if (didUseRotate) return false;
  for (int type : tray) {
    if (type == EmptySlot || board.AvailableMask(type) != 0) continue;
    if (FindRotationThatFits(board, type)) return true;
  }
  return false;
}

std::optional<HintChoice> MoveRules::checkShowHint(const BoardModel& board, const TrayTypes& tray) {
  for (int slot = 0; slot < static_cast<int>(tray.size()); ++slot) {
    const int type = tray[static_cast<size_t>(slot)];
    if (type == EmptySlot) continue;
    const BoardBits::Mask fits = board.AvailableMask(type);
    // Clearing the lowest set bit leaves 0 when there was one position: 1000 & 0111 is 0, while
    // 1010 & 1001 is 1000. An empty mask would pass that test too, hence the separate check for 0.
    if (fits != 0 && (fits & (fits - 1)) == 0) {
      const int index = BoardBits::Lowest(fits);
      return HintChoice{slot, {index / BoardBits::Columns, index % BoardBits::Columns}};
    }
  }
  return std::nullopt;
}
