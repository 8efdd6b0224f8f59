/*
 * Checks how tutorial boards are read from JSON: one complete board is parsed and inspected field
 * by field, a table of broken boards must be refused, and the shipped boards must all load. The
 * first two tests build their input with BoardJson and hand it to FromJson, whose result tests
 * false on a refusal. The last test sets the shared resource root before it reads the index, the
 * boards and the icons.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/Resources.h"
#include "game/gameplay/tutorial/TutorialData.h"

namespace {

// A board file with the given grid row 0, tray and steps (the other rows empty).
std::string BoardJson(const std::string& row0, const std::string& blocks, const std::string& steps) {
  // The arguments go in unescaped: row0 gets its quotes here, while blocks and steps must already
  // be JSON arrays. The loop then brings the grid to ten rows.
  std::string rows = "\"" + row0 + "\"";
  for (int i = 1; i < 10; ++i) rows += ",\"..........\"";
  return R"({"Name":"b","Grid":[)" + rows + R"(],"Blocks":)" + blocks + R"(,"Steps":)" + steps + "}";
}

TEST(TutorialDataTest, ReadsABoardWithItsStepsAndLineBreaks) {
  const auto data = TutorialDataLoader::FromJson(
      BoardJson("AB.......W", R"([{"Type":2}])",
                R"([{"Type":1,"BlockIndex":0,"Target":{"Row":1,"Column":5},"Message":"a\\nb",
                     "HighlightIndexes":[{"Row":1,"Column":4}]},
                    {"Title":"T","EffectType":2,"DisableSkip":true}])"),
      "test");
  // Stops the test on a refusal, because the lines below dereference the result.
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Grid[0][0], 0);
  EXPECT_EQ(data->Grid[0][1], 1);
  EXPECT_EQ(data->Grid[0][2], -1);
  // Letters count up from A, so W gives 22, and a dot gives -1.
  EXPECT_EQ(data->Grid[0][9], 22);
  ASSERT_EQ(data->Blocks.size(), 3u) << "missing tray slots are empty";
  EXPECT_FALSE(data->Blocks[0].IsEmpty);
  EXPECT_TRUE(data->Blocks[2].IsEmpty);
  ASSERT_EQ(data->Steps.size(), 2u);
  EXPECT_EQ(data->Steps[0].Type, TutorialType::GameplayWithGuide);
  EXPECT_EQ(data->Steps[0].Target, (BoardIndex{1, 5}));
  // The raw string holds two backslashes, which JSON reads as one backslash followed by n. The
  // message keeps that pair until TutorialLineBreaks makes it a real line break.
  EXPECT_EQ(TutorialLineBreaks(data->Steps[0].Message), "a\nb");
  EXPECT_EQ(data->Steps[1].Type, TutorialType::Popup) << "a step without a type is a popup";
  EXPECT_EQ(data->Steps[1].EffectType, PopUpEffectType::Firework);
  EXPECT_TRUE(data->Steps[1].DisableSkip);
}

TEST(TutorialDataTest, RefusesBoardsThatWouldLeaveThePlayerStuck) {
  struct Case {
    const char* name;
    std::string json;
  };
  const std::string bar = R"([{"Type":2}])";
  // The bar covers its target column and one on either side, so a target of (0, 1) needs columns 0
  // to 2 and hits the A in column 0. In the last case both places are free, but the first step has
  // already used up slot 0.
  const Case cases[] = {
      {"not JSON", "{"},
      {"a short grid row", BoardJson(".....", bar, "[]")},
      {"an unknown grid character", BoardJson("....x.....", bar, "[]")},
      {"an unknown step type", BoardJson("..........", bar, R"([{"Type":7}])")},
      {"an unknown effect", BoardJson("..........", bar, R"([{"EffectType":3}])")},
      {"a block type past the catalogue", BoardJson("..........", R"([{"Type":23}])", "[]")},
      {"a step on an empty slot",
       BoardJson("..........", bar, R"([{"Type":0,"BlockIndex":1,"Target":{"Row":0,"Column":1}}])")},
      {"a target the block does not fit",
       BoardJson("A.........", bar, R"([{"Type":0,"BlockIndex":0,"Target":{"Row":0,"Column":1}}])")},
      {"one block used by two steps",
       BoardJson("..........", bar,
                 R"([{"Type":0,"BlockIndex":0,"Target":{"Row":0,"Column":1}},
                     {"Type":0,"BlockIndex":0,"Target":{"Row":5,"Column":5}}])")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(TutorialDataLoader::FromJson(c.json, "test"));
  }
}

TEST(TutorialDataTest, TheShippedTutorialLoadsEveryBoardOfItsIndex) {
  const char* assets = std::getenv("MOSARO_ASSETS");
  engine::Resources::SetRoot(assets != nullptr ? std::filesystem::path(assets)
                                               : std::filesystem::path(MOSARO_SOURCE_DIR) / "assets");
  std::ifstream index(engine::Resources::Root() / "data/tutorial/tutorial.json");
  // An unreadable index or a missing "Boards" key throws here, which fails the test before any
  // sizes are compared.
  const auto listed = nlohmann::json::parse(index).at("Boards").size();
  const auto boards = TutorialDataLoader::LoadAll();
  ASSERT_EQ(boards.size(), listed) << "a board was left out (see the log)";
  // The last card leads into the first real game, so it may not be skipped past.
  ASSERT_FALSE(boards.back().Steps.empty());
  EXPECT_EQ(boards.back().Steps.back().Type, TutorialType::Popup);
  for (const auto& board : boards) {
    SCOPED_TRACE(board.Name);
    for (const auto& step : board.Steps) {
      // Icons are optional, but a path that is given has to resolve.
      if (step.IconPath.empty()) continue;
      EXPECT_TRUE(engine::Resources::Find(step.IconPath)) << step.IconPath;
    }
  }
}

}  // namespace
