// Boards drawn as text for tests: ten rows of '.' (empty) and any other character (a cell of type 0).
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/gameplay/board/BoardModel.h"

// A board with the drawn cells; rows not given are empty.
inline BoardModel BoardFromText(std::initializer_list<std::string_view> rows) {
  BoardGrid grid(10, std::vector<int>(10, BoardModel::EmptyType));
  int r = 0;
  for (std::string_view row : rows) {
    for (size_t c = 0; c < row.size() && c < 10; ++c) grid[r][c] = row[c] == '.' ? BoardModel::EmptyType : 0;
    ++r;
  }
  BoardModel board;
  board.loadBoard(grid);
  return board;
}
