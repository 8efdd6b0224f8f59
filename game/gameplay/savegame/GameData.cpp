/*
 * Turns a GameData into JSON text and reads it back from two layouts, the current one and a legacy
 * one. Both readers share ReadFields, which takes its key names from a RecordKeys table, while
 * each walks its own board shape. Block types pass through CellTypeOf or BlockOf, which turn
 * numbers outside the catalogue into an empty cell or slot. A missing node is carried as a null
 * JSON value, so the loops cover the full board and tray whatever the text holds.
 */
#include "game/gameplay/savegame/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/app/storage/JsonService.h"
#include "game/gameplay/blocks/BlockHelper.h"

using nlohmann::json;

namespace {

// Lenient readers: a missing key or a value of another kind reads as false / 0.
const json* Find(const json& object, std::string_view key) {
  // The returned pointer refers into the given object, so it is valid only while that parsed
  // document lives.
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

bool ReadBool(const json& object, std::string_view key) {
  const json* v = Find(object, key);
  if (v == nullptr) return false;
  if (v->is_boolean()) return v->get<bool>();
  // Numbers count as flags too: 1 reads as true and 0 as false, but the string "true" reads as
  // false.
  if (v->is_number()) return v->get<double>() != 0.0;
  return false;
}

double ReadNumber(const json& object, std::string_view key) {
  const json* v = Find(object, key);
  if (v == nullptr || !v->is_number()) return 0.0;
  const double d = v->get<double>();
  return std::isfinite(d) ? d : 0.0;
}

int32_t ReadInt(const json& object, std::string_view key) {
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  // Cuts the fraction, then clamps before the cast, because converting a double outside the
  // int32_t range is undefined: 12.9 gives 12, and 3000000000 gives 2147483647.
  return static_cast<int32_t>(std::clamp(std::trunc(ReadNumber(object, key)), lo, hi));
}

const json& Element(const json& array, size_t index) {
  // Static because the result is returned by reference; a local null would dangle.
  static const json none;
  return array.is_array() && index < array.size() ? array[index] : none;
}

int32_t CellTypeOf(const json& value) {
  if (!value.is_number()) return 0;  // a missing cell reads as type 0
  const double d = value.get<double>();
  // Accepts -1 (empty) and whole numbers from 0 to one below the block count; 2.5 or -3 falls
  // through to the warning and becomes -1.
  if (d == -1.0 || (d >= 0 && d < BlockHelper::GetBlockCount() && d == std::trunc(d)))
    return static_cast<int32_t>(d);
  engine::Log::Warning("Saved game holds an unknown cell type; the cell reads as empty");
  return -1;
}

GameData::Block BlockOf(bool isEmpty, int32_t type) {
  // The type is checked even for a slot marked empty, so an empty slot stored with type -1 is
  // logged as well and comes back as type 0.
  if (type < 0 || type >= BlockHelper::GetBlockCount()) {
    engine::Log::Warning("Saved game holds an unknown block type; the slot reads as empty");
    return GameData::Block{0, true};
  }
  return GameData::Block{type, isEmpty};
}

// The key names of one JSON form of the record (the board is read apart: its shape differs).
struct RecordKeys {
  std::string_view hasSaved, isBreakBestScore, score, duration, clearedBlocks, earnedCoins, earnedStars,
      isTournamentMode, isShowNewAllTimeBestScore, hasUsedOMC, blocks, isEmpty, type;
};

// Filled by position, so the entries must keep the order in which RecordKeys declares its members.
// They all have one type, so a swapped pair would still compile and read the wrong key.
constexpr RecordKeys kCurrentKeys{"has_saved",
                                  "is_break_best_score",
                                  "score",
                                  "duration",
                                  "cleared_blocks",
                                  "earned_coins",
                                  "earned_stars",
                                  "is_tnm_mode",
                                  "is_show_alltime_best_score",
                                  "has_used_omc",
                                  "blocks",
                                  "is_empty",
                                  "type"};
constexpr RecordKeys kLegacyKeys{"HasSaved",    "IsBreakBestScore", "Score",
                                 "Duration",    "ClearedBlocks",    "EarnedCoins",
                                 "EarnedStars", "IsTournamentMode", "IsShowNewAllTimeBestScore",
                                 "HasUsedOMC",  "Blocks",           "IsEmpty",
                                 "Type"};

const json kNone;

// Every field but the board.
GameData ReadFields(const json& in, const RecordKeys& keys) {
  GameData data;
  data.HasSaved = ReadBool(in, keys.hasSaved);
  data.IsBreakBestScore = ReadBool(in, keys.isBreakBestScore);
  data.Score = ReadInt(in, keys.score);
  data.Duration = static_cast<float>(ReadNumber(in, keys.duration));
  data.ClearedBlocks = ReadInt(in, keys.clearedBlocks);
  data.EarnedCoins = ReadInt(in, keys.earnedCoins);
  data.EarnedStars = ReadInt(in, keys.earnedStars);
  data.IsTournamentMode = ReadBool(in, keys.isTournamentMode);
  data.IsShowNewAllTimeBestScore = ReadBool(in, keys.isShowNewAllTimeBestScore);
  data.HasUsedOMC = ReadBool(in, keys.hasUsedOMC);
  const json* blocks = Find(in, keys.blocks);
  for (size_t slot = 0; slot < GameData::BlockSlots; ++slot) {
    // An absent entry yields null here, from which ReadBool gives false and ReadInt gives 0, so
    // the slot reads as holding a block of type 0.
    const json& block = Element(blocks ? *blocks : kNone, slot);
    data.Blocks[slot] = BlockOf(ReadBool(block, keys.isEmpty), ReadInt(block, keys.type));
  }
  return data;
}

// The float as the double with the same shortest decimal text, so 0.1f is written "0.1" and not
// "0.10000000149011612".
double ShortestDecimal(float value) {
  // JSON has no way to write infinity or NaN, so such a value is stored as 0.
  if (!std::isfinite(value)) return 0.0;
  return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

}  // namespace

int32_t GameData::CellType(int row, int column) const {
  // The checked at() throws std::out_of_range for a bad position; a negative index becomes a huge
  // size_t and throws too.
  return Grid.Cells.at(static_cast<size_t>(row)).Cells.at(static_cast<size_t>(column)).Type;
}

std::string GameData::ToJson(const GameData& gameData) {
  json blocks = json::array();
  for (int slot = 0; slot < BlockSlots; ++slot) {
    // The vectors can have been resized, so the output is fixed at BlockSlots entries: missing
    // slots are written as empty and surplus ones are left out.
    const Block block = slot < static_cast<int>(gameData.Blocks.size())
                            ? gameData.Blocks[static_cast<size_t>(slot)]
                            : Block{};
    blocks.push_back({{"is_empty", block.IsEmpty}, {"type", block.Type}});
  }
  json grid = json::array();
  for (int row = 0; row < GridSize; ++row) {
    json cells = json::array();
    for (int column = 0; column < GridSize; ++column) {
      const auto& rows = gameData.Grid.Cells;
      // The row test must come first, since its short circuit keeps rows[row] from being indexed
      // past the end.
      const bool present = row < static_cast<int>(rows.size()) &&
                           column < static_cast<int>(rows[static_cast<size_t>(row)].Cells.size());
      // An absent cell is written as an explicit -1, because FromJson would read a gap in the
      // array as type 0.
      cells.push_back(present ? gameData.CellType(row, column) : -1);
    }
    grid.push_back(std::move(cells));
  }
  const json out = {
      {"has_saved", gameData.HasSaved},
      {"is_break_best_score", gameData.IsBreakBestScore},
      {"score", gameData.Score},
      {"duration", ShortestDecimal(gameData.Duration)},
      {"cleared_blocks", gameData.ClearedBlocks},
      {"earned_coins", gameData.EarnedCoins},
      {"earned_stars", gameData.EarnedStars},
      {"is_tnm_mode", gameData.IsTournamentMode},
      {"is_show_alltime_best_score", gameData.IsShowNewAllTimeBestScore},
      {"has_used_omc", gameData.HasUsedOMC},
      {"blocks", std::move(blocks)},
      {"grid", std::move(grid)},
  };
  return ZUserData::JsonService::Dump(out);
}

GameData GameData::FromJson(std::string_view text) {
  // With exceptions turned off, bad text gives a discarded value, which the next line turns into a
  // default record whose HasSaved is false.
  const json in = json::parse(text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return GameData{};
  GameData data = ReadFields(in, kCurrentKeys);
  const json* grid = Find(in, "grid");
  for (size_t row = 0; row < GridSize; ++row) {
    const json& cells = Element(grid ? *grid : kNone, row);
    for (size_t column = 0; column < GridSize; ++column) {
      // Indexing is in range because a new GameData already has GridSize rows of GridSize cells.
      data.Grid.Cells[row].Cells[column].Type = CellTypeOf(Element(cells, column));
    }
  }
  return data;
}

GameData GameData::FromLegacyJson(std::string_view text) {
  // Throws on bad text, unlike FromJson; SaveGameHelper::MoveOlderFileOnce relies on this to keep
  // the file aside instead of removing it.
  const json in = json::parse(text);
  // Without the saved flag, the other fields are not read at all, whereas FromJson fills them
  // whatever its flag says.
  if (!ReadBool(in, kLegacyKeys.hasSaved)) return GameData{};
  GameData data = ReadFields(in, kLegacyKeys);
  const json* grid = Find(in, "Grid");
  const json* rows = grid ? Find(*grid, "Cells") : nullptr;
  for (size_t row = 0; row < GridSize; ++row) {
    // Every level may be absent: Find then gives nullptr and the next step reads kNone instead, so
    // a missing row ends up as ten cells of type 0.
    const json* cells = Find(Element(rows ? *rows : kNone, row), "Cells");
    for (size_t column = 0; column < GridSize; ++column) {
      const json* type = Find(Element(cells ? *cells : kNone, column), "Type");
      data.Grid.Cells[row].Cells[column].Type = CellTypeOf(type ? *type : kNone);
    }
  }
  return data;
}
