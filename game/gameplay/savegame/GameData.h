// The saved game: one running game's score, board, tray and flags, and its JSON form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The record of a game in progress, restored when the game screen opens.
struct GameData {
  // Board rows and columns.
  static constexpr int GridSize = 10;
  // Tray slots.
  static constexpr int BlockSlots = 3;

  // One board position: the block type of its cell, -1 when empty.
  struct Cell {
    int32_t Type = -1;
  };
  // One board row, column 0 first.
  struct Row {
    std::vector<Cell> Cells = std::vector<Cell>(GridSize);
  };
  // The board, row 0 (top) first.
  struct Board {
    std::vector<Row> Cells = std::vector<Row>(GridSize);
  };
  // One tray slot.
  struct Block {
    int32_t Type = 0;     // block type
    bool IsEmpty = true;  // the slot holds no block
  };

  bool HasSaved = false;          // the record holds a game to restore
  bool IsBreakBestScore = false;  // the leaderboard best was announced in this game
  int32_t Score = 0;              // score
  int32_t ClearedBlocks = 0;      // cells removed by line clears
  int32_t EarnedCoins = 0;        // bonus coins earned in this game
  Board Grid;                     // the board cells
  std::vector<Block> Blocks = std::vector<Block>(BlockSlots);  // the tray, slot 0 first
  float Duration = 0.0f;                                       // play time in seconds
  bool IsTournamentMode = false;                               // played in tournament mode
  int32_t EarnedStars = 0;                                     // tournament stars earned in this game
  bool IsShowNewAllTimeBestScore = false;                      // the all-time best was announced in this game
  bool HasUsedOMC = false;                                     // the continue was used in this game

  // The block type at a board position (-1 when empty).
  int32_t CellType(int row, int column) const;

  // The record as compact JSON with the saved-game keys ("has_saved", "grid", ...); numbers use
  // "." whatever the locale.
  static std::string ToJson(const GameData& gameData);
  // A record read from that JSON. Text that does not parse gives a default record; missing keys
  // read as false or 0 (a missing grid cell as type 0). Types outside the block catalogue read as
  // an empty cell or an empty slot, so a damaged record cannot reach the board.
  static GameData FromJson(std::string_view json);
  // A record read from the file format of older versions (keys are the field names, the board
  // nested as Grid.Cells[row].Cells[col].Type). Throws when the text is not JSON.
  static GameData FromLegacyJson(std::string_view json);
};
