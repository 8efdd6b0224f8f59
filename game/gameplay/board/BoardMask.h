// Occupancy of the 10 x 10 board as one 128-bit word: bit row * 10 + col is set for a filled cell.
#pragma once

#include <bit>
#include <cstdint>

namespace BoardBits {

// One bit per board position (bits 100 to 127 stay clear).
__extension__ typedef unsigned __int128 Mask;

// Board size; the masks hold at most 128 positions, so the board is fixed at 10 x 10.
inline constexpr int Rows = 10;
// Board width.
inline constexpr int Columns = 10;
// Number of positions.
inline constexpr int Cells = Rows * Columns;

// The bit index of a board position.
constexpr int IndexOf(int row, int col) {
  return row * Columns + col;
}

// A mask with only the given position set.
constexpr Mask Bit(int index) {
  return Mask{1} << index;
}

// Every position of the board.
inline constexpr Mask AllCells = (Mask{1} << Cells) - 1;

// True when the position's bit is set.
constexpr bool Test(Mask m, int index) {
  return ((m >> index) & 1) != 0;
}

// Shifts so that bit (i + offset) of the source lands on bit i; negative offsets shift the other way.
constexpr Mask ShiftDown(Mask m, int offset) {
  return offset >= 0 ? m >> offset : m << -offset;
}

// Number of set positions.
constexpr int Count(Mask m) {
  return std::popcount(static_cast<uint64_t>(m)) + std::popcount(static_cast<uint64_t>(m >> 64));
}

// Index of the lowest set position; the mask must not be empty.
constexpr int Lowest(Mask m) {
  const auto low = static_cast<uint64_t>(m);
  return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<uint64_t>(m >> 64));
}

// Calls visit(index) for every set position, lowest (row 0, column 0) first, i.e. row-major order.
template <typename Visit>
constexpr void ForEach(Mask m, Visit&& visit) {
  for (auto low = static_cast<uint64_t>(m); low != 0; low &= low - 1) visit(std::countr_zero(low));
  for (auto high = static_cast<uint64_t>(m >> 64); high != 0; high &= high - 1)
    visit(64 + std::countr_zero(high));
}

// The full mask of one row.
constexpr Mask RowMask(int row) {
  return ((Mask{1} << Columns) - 1) << (row * Columns);
}

// The full mask of one column.
constexpr Mask ColumnMask(int col) {
  Mask m = 0;
  for (int row = 0; row < Rows; ++row) m |= Bit(IndexOf(row, col));
  return m;
}

}  // namespace BoardBits
