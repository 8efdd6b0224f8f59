/*
 * Checks how a saved game becomes JSON text and is read back. ToJson and FromJson are tested
 * together on a sample record and separately against literal text, so a key renamed in both would
 * still be noticed. Reading accepts damaged or partial text and falls back to defined values, and
 * FromLegacyJson covers a second layout with other key names and a nested grid.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <nlohmann/json.hpp>

#include "game/gameplay/savegame/GameData.h"

using nlohmann::json;

namespace {

// A record whose fields differ from their defaults. Cell types run through (row x 10 + col) % 24 -
// 1, from -1 for an empty cell to 22, so a shifted or dropped cell shows. The first slot is empty
// yet keeps type 4, and the last holds a real block of type 0, so type and emptiness must be
// stored separately.
GameData SampleGame() {
  GameData data;
  data.HasSaved = true;
  data.IsBreakBestScore = true;
  data.Score = 131;
  data.ClearedBlocks = 40;
  data.EarnedCoins = 3;
  data.Duration = 74.5f;
  data.IsTournamentMode = true;
  data.EarnedStars = 7;
  data.IsShowNewAllTimeBestScore = true;
  data.HasUsedOMC = true;
  data.Blocks = {{4, true}, {17, false}, {0, false}};
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 10; ++col) data.Grid.Cells[row].Cells[col].Type = (row * 10 + col) % 24 - 1;
  }
  return data;
}

TEST(GameDataJson, WritesEveryKeyWithTheFixedShapes) {
  const json out = json::parse(GameData::ToJson(SampleGame()));
  EXPECT_EQ(out["has_saved"], true);
  EXPECT_EQ(out["is_break_best_score"], true);
  EXPECT_EQ(out["score"], 131);
  // 74.5 has an exact binary form, so the float survives the way through JSON and can be compared
  // with plain equality.
  EXPECT_EQ(out["duration"], 74.5);
  EXPECT_EQ(out["cleared_blocks"], 40);
  EXPECT_EQ(out["earned_coins"], 3);
  EXPECT_EQ(out["earned_stars"], 7);
  EXPECT_EQ(out["is_tnm_mode"], true);
  EXPECT_EQ(out["is_show_alltime_best_score"], true);
  EXPECT_EQ(out["has_used_omc"], true);
  EXPECT_EQ(out["blocks"],
            json::parse(
                R"([{"is_empty":true,"type":4},{"is_empty":false,"type":17},{"is_empty":false,"type":0}])"));
  ASSERT_EQ(out["grid"].size(), 10u);
  EXPECT_EQ(out["grid"][0], json::parse("[-1,0,1,2,3,4,5,6,7,8]"));
  EXPECT_EQ(out["grid"][9][9], (99 % 24) - 1);
  // Catches a key added without a check here: ten plain values plus blocks and grid make 12.
  EXPECT_EQ(out.size(), 12u);
}

TEST(GameDataJson, DefaultRecordIsAnEmptyBoardAndAnEmptyTray) {
  const json out = json::parse(GameData::ToJson(GameData{}));
  EXPECT_EQ(out["has_saved"], false);
  for (const auto& row : out["grid"]) EXPECT_EQ(row, json::parse("[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"));
  // Type 0 is also a valid block, so is_empty alone marks the slot as free.
  for (const auto& block : out["blocks"]) EXPECT_EQ(block, json::parse(R"({"is_empty":true,"type":0})"));
}

TEST(GameDataJson, RoundTripKeepsEverything) {
  const GameData in = SampleGame();
  const GameData out = GameData::FromJson(GameData::ToJson(in));
  // Comparing the two texts covers the fields that are not checked one by one below.
  EXPECT_EQ(GameData::ToJson(out), GameData::ToJson(in));
  EXPECT_FLOAT_EQ(out.Duration, 74.5f);
  EXPECT_EQ(out.Blocks[1].Type, 17);
  EXPECT_FALSE(out.Blocks[1].IsEmpty);
}

// The locale belongs to the whole process, so it must be put back before other tests run. The
// checks in between are EXPECT and not ASSERT, since a failing ASSERT would return early and skip
// the restore.
TEST(GameDataJson, DecimalPointWhateverTheLocale) {
  // A comma-decimal locale must not leak into the record (when the machine has one).
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the text behind the returned pointer.
  const std::string saved = previous != nullptr ? previous : "C";
  const bool haveCommaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  GameData data;
  data.Duration = 74.5f;
  const std::string text = GameData::ToJson(data);
  EXPECT_NE(text.find("\"duration\":74.5"), std::string::npos) << text;
  EXPECT_FLOAT_EQ(GameData::FromJson(R"({"duration":74.5})").Duration, 74.5f);
  data.Duration = 0.1f;
  // 0.1f widened to double prints as 0.10000000149011612. The comma in the searched text makes
  // sure the short form ends right after 0.1.
  EXPECT_NE(GameData::ToJson(data).find("\"duration\":0.1,"), std::string::npos);
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!haveCommaLocale) GTEST_LOG_(INFO) << "no de_DE locale here; checked in the C locale only";
}

TEST(GameDataJson, ReadingIsLenient) {
  // Two fallbacks must be kept apart. Text that is not a JSON object gives the default record,
  // with cell -1 and an empty slot. An object with missing keys gives zeros and false, so the cell
  // becomes type 0 and the slot counts as filled with type 0.
  const struct {
    const char* what;
    const char* text;
    bool hasSaved;
    int score;
    int cell00;
    GameData::Block slot0;
  } cases[] = {
      {"not JSON", "{has_saved:", false, 0, -1, {0, true}},
      {"not an object", "[true]", false, 0, -1, {0, true}},
      {"missing keys read as false and 0, missing cells as type 0",
       R"({"has_saved":true})",
       true,
       0,
       0,
       {0, false}},
      {"short grid row", R"({"grid":[[5]],"blocks":[{"is_empty":false,"type":3}]})", false, 0, 5, {3, false}},
      {"value of another kind reads as 0", R"({"score":"lots","has_saved":1})", true, 0, 0, {0, false}},
      {"unknown cell type reads as empty", R"({"grid":[[99]]})", false, 0, -1, {0, false}},
      {"unknown block type reads as an empty slot",
       R"({"blocks":[{"is_empty":false,"type":-4}]})",
       false,
       0,
       0,
       {0, true}},
  };
  for (const auto& c : cases) {
    const GameData data = GameData::FromJson(c.text);
    EXPECT_EQ(data.HasSaved, c.hasSaved) << c.what;
    EXPECT_EQ(data.Score, c.score) << c.what;
    EXPECT_EQ(data.CellType(0, 0), c.cell00) << c.what;
    EXPECT_EQ(data.Blocks[0].Type, c.slot0.Type) << c.what;
    EXPECT_EQ(data.Blocks[0].IsEmpty, c.slot0.IsEmpty) << c.what;
    // Short or missing arrays still give three slots and ten rows, so code that indexes them stays
    // in range.
    EXPECT_EQ(data.Blocks.size(), 3u);
    EXPECT_EQ(data.Grid.Cells.size(), 10u);
  }
}

TEST(GameDataJson, ReadsTheOlderFileFormat) {
  // The JSON library turns a braced list of pairs that start with a string into an object, so this
  // is an object with one array. The older grid nests twice: rows under Cells, then cells under
  // Cells, with the number under Type.
  json grid = {{"Cells", json::array()}};
  for (int row = 0; row < 10; ++row) {
    json cells = json::array();
    for (int col = 0; col < 10; ++col) cells.push_back({{"Type", row == col ? 6 : -1}});
    grid["Cells"].push_back({{"Cells", cells}});
  }
  const json older = {{"HasSaved", true},
                      {"IsBreakBestScore", true},
                      {"Score", 880},
                      {"Duration", 12.25},
                      {"ClearedBlocks", 30},
                      {"EarnedCoins", 2},
                      {"EarnedStars", 1},
                      {"IsTournamentMode", false},
                      {"IsShowNewAllTimeBestScore", true},
                      {"HasUsedOMC", true},
                      {"Blocks",
                       {{{"IsEmpty", false}, {"Type", 18}},
                        {{"IsEmpty", true}, {"Type", 0}},
                        {{"IsEmpty", false}, {"Type", 2}}}},
                      {"Grid", grid}};
  const GameData data = GameData::FromLegacyJson(older.dump());
  EXPECT_TRUE(data.HasSaved);
  EXPECT_TRUE(data.IsBreakBestScore);
  EXPECT_EQ(data.Score, 880);
  EXPECT_FLOAT_EQ(data.Duration, 12.25f);
  EXPECT_EQ(data.ClearedBlocks, 30);
  EXPECT_EQ(data.EarnedCoins, 2);
  EXPECT_EQ(data.EarnedStars, 1);
  EXPECT_TRUE(data.IsShowNewAllTimeBestScore);
  EXPECT_TRUE(data.HasUsedOMC);
  EXPECT_EQ(data.Blocks[0].Type, 18);
  EXPECT_TRUE(data.Blocks[1].IsEmpty);
  EXPECT_EQ(data.Blocks[2].Type, 2);
  // Type 6 lies on the diagonal and -1 elsewhere, so these two neighbours show that a filled and
  // an empty cell are both read.
  EXPECT_EQ(data.CellType(3, 3), 6);
  EXPECT_EQ(data.CellType(3, 4), -1);
}

}  // namespace
