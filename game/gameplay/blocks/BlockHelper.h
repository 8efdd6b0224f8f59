// The catalogue of the 23 block shapes, their rotation cycles and the draw of the next tray.
#pragma once

#include <array>
#include <vector>

// A block's shape: 5 x 5, [row][column], 1 for a filled element, drawn from the top-left corner.
using BlockMatrix = std::array<std::array<int, 5>, 5>;

// Static access to the shapes; a block type is an index into BlockData.
class BlockHelper {
 public:
  // Width and height of every shape matrix.
  static constexpr int MatrixSize = 5;
  // The 3 x 3 square.
  static constexpr int BIG_SQUARE_BLOCK = 18;
  // The horizontal five-cell bar; never offered in the third tray slot.
  static constexpr int HORIZONTAL_5_BLOCK = 4;

  // The shapes, indexed by block type.
  static constexpr std::array<BlockMatrix, 23> BlockData = {{
      {{{1, 0, 0, 0, 0}}},                                                                      // 0  #
      {{{1, 1, 0, 0, 0}}},                                                                      // 1  ##
      {{{1, 1, 1, 0, 0}}},                                                                      // 2  ###
      {{{1, 1, 1, 1, 0}}},                                                                      // 3  ####
      {{{1, 1, 1, 1, 1}}},                                                                      // 4  #####
      {{{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}},                                                     // 5  # / #
      {{{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}},                                    // 6
      {{{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}},                   // 7
      {{{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}},  // 8
      {{{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}}},                                                     // 9  #. / ##
      {{{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}}},                                                     // 10 .# / ##
      {{{1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}}},                                                     // 11 ## / .#
      {{{1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}}},                                                     // 12 ## / #.
      {{{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 1, 0, 0}}},  // 13 #.. / #.. / ###
      {{{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {1, 1, 1, 0, 0}}},  // 14 ..# / ..# / ###
      {{{1, 1, 1, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}},  // 15 ### / #.. / #..
      {{{1, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}}},  // 16 ### / ..# / ..#
      {{{1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}}},                   // 17 ## / ##
      {{{1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}}},  // 18 3 x 3
      {{{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}}},  // 19 #. / #. / ##
      {{{1, 1, 1, 0, 0}, {1, 0, 0, 0, 0}}},                   // 20 ### / #..
      {{{1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}}},  // 21 ## / .# / .#
      {{{0, 0, 1, 0, 0}, {1, 1, 1, 0, 0}}},                   // 22 ..# / ###
  }};

  // Quarter-turn cycles, searched in this order; each member rotates to the next, the last to the first.
  static constexpr std::array<std::array<int, 4>, 7> RotationCycles = {{
      {{1, 5, -1, -1}},
      {{2, 6, -1, -1}},
      {{3, 7, -1, -1}},
      {{4, 8, -1, -1}},
      {{12, 11, 10, 9}},
      {{13, 15, 16, 14}},
      {{19, 20, 21, 22}},
  }};

  // The four-cell L shapes, drawn only while "has_L_block" is on.
  static constexpr std::array<int, 4> LBlocks = {19, 20, 21, 22};

  // The number of shapes.
  static constexpr int GetBlockCount() { return static_cast<int>(BlockData.size()); }

  // Reduces any integer to a block type 0..22 (negative values wrap too, so no index can go astray).
  static constexpr int NormalizeType(int type) {
    const int count = GetBlockCount();
    return ((type % count) + count) % count;
  }

  // A fresh copy of the shape of type (reduced modulo 23).
  static BlockMatrix CloneBlockMatrix(int type) { return BlockData[NormalizeType(type)]; }

  // The next type in the rotation cycle of currentType, or currentType when it belongs to no cycle.
  static constexpr int RotateBlock(int currentType) {
    for (const auto& cycle : RotationCycles) {
      const int length = cycle[2] < 0 ? 2 : 4;
      for (int i = 0; i < length; ++i)
        if (cycle[i] == currentType) return cycle[(i + 1) % length];
    }
    return currentType;
  }

  // True when rotating the type gives another type.
  static constexpr bool HasRotations(int type) { return RotateBlock(type) != type; }

  // Draws the next three types for tray slots 0, 1, 2 from the process-wide dealer. The argument is
  // accepted for callers that pass the current tray and is not used. The returned list is the
  // dealer's own and is overwritten by the next draw.
  static const std::vector<int>& GetRandomBlocks(const std::vector<int>& igroneList = {});
};
