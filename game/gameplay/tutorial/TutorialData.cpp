/*
 * Turns the tutorial's JSON files into TutorialData, one board at a time. LoadAll reads the index
 * and passes each board's text to FromJson, which fills grid, tray and steps through the small
 * readers and finally plays the steps through on a board model. The readers report bad data by
 * throwing; FromJson catches it, logs the reason and returns nothing, so the other boards still
 * load.
 */
#include "game/gameplay/tutorial/TutorialData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/gameplay/blocks/BlockHelper.h"

namespace {

using nlohmann::json;

// Resource name of the index that lists the board files in playing order.
constexpr std::string_view IndexResource = "data/tutorial/tutorial";

// A reading failure with the reason, caught at the board level.
struct BadTutorialData {
  // Not derived from std::exception, so FromJson needs a separate catch for it.
  std::string reason;
};

// The block type of a grid character: "." empty, "A".."W" types 0..22.
int typeOfGridChar(char c) {
  // "C" gives 2, for example. The upper limit follows the block count, and anything else, lower
  // case included, throws.
  if (c == '.') return BoardModel::EmptyType;
  if (c >= 'A' && c < 'A' + BlockHelper::GetBlockCount()) return c - 'A';
  throw BadTutorialData{std::string("grid character '") + c + "'"};
}

// The first text is row 0 and its first character column 0. A row that is not a text makes the
// JSON library throw, which also rejects the board.
BoardGrid readGrid(const json& rows) {
  if (!rows.is_array() || rows.size() != static_cast<size_t>(BoardModel::Rows()))
    throw BadTutorialData{"the grid needs 10 rows"};
  BoardGrid grid;
  for (const auto& row : rows) {
    const auto text = row.get<std::string>();
    if (text.size() != static_cast<size_t>(BoardModel::Columns()))
      throw BadTutorialData{"a grid row needs 10 characters: \"" + text + "\""};
    auto& cells = grid.emplace_back();
    for (char c : text) cells.push_back(typeOfGridChar(c));
  }
  return grid;
}

// Both keys are required, as at() throws when one is missing. The range is not checked here; a
// step's target is tested later by checkPlayable.
BoardIndex readIndex(const json& value) {
  return {value.at("Row").get<int>(), value.at("Column").get<int>()};
}

TutorialStep readStep(const json& value) {
  TutorialStep step;
  // A missing key gives the default, here 3 for a popup, while a value of the wrong type throws.
  // The range is tested before the cast, because the cast itself would accept any number.
  const int type = value.value("Type", 3);
  if (type < 0 || type > 3) throw BadTutorialData{"step type " + std::to_string(type)};
  step.Type = static_cast<TutorialType>(type);
  step.DisableSkip = value.value("DisableSkip", false);
  step.IconPath = value.value("IconPath", "");
  step.Title = value.value("Title", "");
  step.Message = value.value("Message", "");
  step.CallToActionMessage = value.value("CallToActionMessage", "");
  step.SoundId = value.value("SoundId", "");
  const int effect = value.value("EffectType", 0);
  if (effect < 0 || effect > 2) throw BadTutorialData{"effect type " + std::to_string(effect)};
  step.EffectType = static_cast<PopUpEffectType>(effect);
  step.BlockIndex = value.value("BlockIndex", 0);
  if (value.contains("Target")) step.Target = readIndex(value["Target"]);
  // Without the key the loop runs over an empty array and the step has no pulsing positions.
  for (const auto& index : value.value("HighlightIndexes", json::array()))
    step.HighlightIndexes.push_back(readIndex(index));
  return step;
}

// Plays the board's gameplay steps on a board model, so that data that would leave the player
// stuck (a step whose block is missing or does not fit at its target) is refused when it is read.
void checkPlayable(const TutorialData& data) {
  // One board model serves all steps, so each block is tried on the board as the earlier
  // placements left it.
  BoardModel board;
  board.loadBoard(data.Grid);
  std::vector<bool> used(data.Blocks.size(), false);
  for (const auto& step : data.Steps) {
    if (!step.IsGameplay()) continue;
    const auto slot = static_cast<size_t>(step.BlockIndex);
    // The order of the tests matters: the index must be known to be in range before Blocks and
    // used are read. A slot can be played once, so two gameplay steps naming slot 1 reject the
    // board.
    if (step.BlockIndex < 0 || slot >= data.Blocks.size() || data.Blocks[slot].IsEmpty || used[slot])
      throw BadTutorialData{"a gameplay step names tray slot " + std::to_string(step.BlockIndex) +
                            ", which holds no block"};
    int removedLines = 0;
    const BlockModel block(data.Blocks[slot].Type);
    if (!board.PutBlockAt(block, step.Target.Row, step.Target.Column, removedLines))
      throw BadTutorialData{"the block of slot " + std::to_string(step.BlockIndex) + " does not fit at (" +
                            std::to_string(step.Target.Row) + ", " + std::to_string(step.Target.Column) + ")"};
    used[slot] = true;
  }
}

}  // namespace

std::string TutorialLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The four characters a, backslash, n, b become three. A backslash at the very end has no
    // partner and is kept as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result.push_back('\n');
      ++i;
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

// Name, Grid, Blocks and Steps must be present; the other keys have defaults.
std::optional<TutorialData> TutorialDataLoader::FromJson(std::string_view text, std::string_view source) {
  try {
    const json value = json::parse(text);
    TutorialData data;
    data.Name = value.at("Name").get<std::string>();
    data.Grid = readGrid(value.at("Grid"));
    for (const auto& block : value.at("Blocks")) {
      GameData::Block slot;
      slot.IsEmpty = block.value("IsEmpty", false);
      slot.Type = block.value("Type", 0);
      // Checked for empty slots too, since LoadBoard passes their types to the tray along with the
      // others.
      if (slot.Type < 0 || slot.Type >= BlockHelper::GetBlockCount())
        throw BadTutorialData{"block type " + std::to_string(slot.Type)};
      data.Blocks.push_back(slot);
    }
    // Must come before the resize, which would silently cut off a fourth block.
    if (data.Blocks.size() > GameData::BlockSlots) throw BadTutorialData{"more than three tray slots"};
    data.Blocks.resize(GameData::BlockSlots);  // missing slots are empty
    data.HideBoardAndBlocks = value.value("HideBoardAndBlocks", false);
    for (const auto& step : value.at("Steps")) data.Steps.push_back(readStep(step));
    // Comes last because it needs the grid, the padded tray and all the steps.
    checkPlayable(data);
    return data;
  } catch (const BadTutorialData& error) {
    engine::Log::Error("Tutorial board {} left out: {}", source, error.reason);
  } catch (const std::exception& error) {
    engine::Log::Error("Tutorial board {} left out: {}", source, error.what());
  }
  return std::nullopt;
}

// The result is empty when the index is missing or unreadable, so callers must cope with a
// tutorial without boards.
std::vector<TutorialData> TutorialDataLoader::LoadAll() {
  std::vector<TutorialData> boards;
  const auto index = engine::Resources::LoadText(IndexResource);
  if (!index) {
    engine::Log::Error("Tutorial index {} is missing", IndexResource);
    return boards;
  }
  json names;
  try {
    names = json::parse(*index).at("Boards");
  } catch (const std::exception& error) {
    engine::Log::Error("Tutorial index {} is unreadable: {}", IndexResource, error.what());
    return boards;
  }
  for (const auto& name : names) {
    // An entry that is not a text is passed over without a log line.
    if (!name.is_string()) continue;
    const std::string resource = "data/tutorial/" + name.get<std::string>();
    const auto text = engine::Resources::LoadText(resource);
    if (!text) {
      engine::Log::Error("Tutorial board {} is missing", resource);
      continue;
    }
    if (auto board = FromJson(*text, resource)) boards.push_back(std::move(*board));
  }
  return boards;
}
