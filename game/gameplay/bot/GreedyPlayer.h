// A simple greedy player of the rules: the soak runs and the benchmarks play whole games with it.
#pragma once

#include <optional>

#include "game/gameplay/moves/MoveRules.h"

// Picks, over every offered block and every position where it fits, the placement that removes the
// most lines and leaves the fewest isolated empty cells and ragged edges.
class GreedyPlayer {
 public:
  // A chosen placement.
  struct Move {
    // Tray slot of the block.
    int Slot = 0;
    // Anchor position.
    BoardIndex Position;
  };

  // The best placement for the tray on the board; nullopt when no block fits.
  static std::optional<Move> ChooseMove(const BoardModel& board, const TrayTypes& tray);
  // How good a board is after placing a block there (higher is better); lines removed by the placement.
  static int Evaluate(BoardBits::Mask occupiedAfterRemoval, int lines);
};
