/*
 * Turns the published JSON text into a TournamentConfig. FromJson checks that the root is an
 * object, then reads each field through small helpers that return a fallback when it is missing or
 * of the wrong kind, so one bad number or text does not lose the whole configuration. Reward tiers
 * and their items are nested objects read the same way.
 */
#include "game/online/tournament/TournamentConfig.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/monetization/config/ConfigDate.h"
#include "platform/remoteconfig/ValueText.h"

namespace Data {
namespace {
using nlohmann::json;

void WarnBadField(std::string_view field, const json& value, std::string_view fallback) {
  engine::Log::Warning("[Tournament] \"{}\" has an unusable value {}; using {}", field, value.dump(),
                       fallback);
}

// Integers may come as numbers or as their decimal text.
int ReadInt(const json& object, const char* field, int fallback) {
  const auto it = object.find(field);
  // A missing field falls back silently; only a value that is present but unusable is logged.
  if (it == object.end()) return fallback;
  std::optional<int64_t> value;
  if (it->is_number_integer()) {
    value = it->get<int64_t>();
  } else if (it->is_number_float()) {
    const double number = it->get<double>();
    // Accepts whole floats only: 3.0 becomes 3, while 2.5 gets the fallback. The size limit keeps
    // the cast inside the 64-bit range, outside which it would be undefined.
    if (std::trunc(number) == number && std::abs(number) < 1e15) value = static_cast<int64_t>(number);
  } else if (it->is_string()) {
    try {
      // Text rejected with invalid_argument leaves value empty and ends in the warning below.
      value = platform::remoteconfig::ParseLong(it->get_ref<const std::string&>());
    } catch (const std::invalid_argument&) {
    }
  }
  // Checked in 64 bits before narrowing, so 3000000000 gives the fallback instead of a wrapped
  // int. Null, booleans, arrays and objects arrive here with no value.
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    WarnBadField(field, *it, std::to_string(fallback));
    return fallback;
  }
  return static_cast<int>(*value);
}

// Texts are the value's text: a string as it is, a number or boolean as written.
std::string ReadText(const json& object, const char* field) {
  const auto it = object.find(field);
  // Null counts as missing and is not logged, unlike in ReadInt, where it causes a warning.
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  // Strings and null are already handled, so this is a number or boolean: 12 gives "12" and true
  // gives "true".
  if (it->is_primitive()) return it->dump();
  WarnBadField(field, *it, "\"\"");
  return {};
}

// The objects of an array field; anything else in it is skipped with a warning.
std::vector<const json*> ReadObjects(const json& object, const char* field) {
  // The pointers refer into the parsed document, so they are valid only while it lives unchanged.
  std::vector<const json*> objects;
  const auto it = object.find(field);
  if (it == object.end()) return objects;
  if (!it->is_array()) {
    WarnBadField(field, *it, "an empty list");
    return objects;
  }
  for (const json& element : *it) {
    if (element.is_object()) {
      objects.push_back(&element);
    } else {
      WarnBadField(field, element, "nothing for this entry");
    }
  }
  return objects;
}

TournamentConfig::Item ReadItem(const json& object) {
  TournamentConfig::Item item;
  item.Type = ReadText(object, "type");
  item.Id = ReadText(object, "id");
  // A missing amount reads as -1, which differs from the struct's default of 0 and from a
  // published 0.
  item.Amount = ReadInt(object, "amount", -1);
  return item;
}

TournamentConfig::Reward ReadReward(const json& object) {
  TournamentConfig::Reward reward;
  reward.RewardID = ReadText(object, "reward_id");
  reward.MinRank = ReadInt(object, "min_rank", -1);
  reward.MaxRank = ReadInt(object, "max_rank", -1);
  for (const json* item : ReadObjects(object, "rewards")) reward.Items.push_back(ReadItem(*item));
  return reward;
}

}  // namespace

std::chrono::sys_seconds TournamentConfig::DefaultStart() {
  return Util::UtcMidnight(2021, 1, 1);
}

std::chrono::sys_seconds TournamentConfig::DefaultEnd() {
  return Util::UtcMidnight(2021, 1, 20);
}

TournamentConfig TournamentConfig::FromJson(std::string_view text) {
  // The last argument turns off parse exceptions and yields a discarded value instead. Broken
  // syntax and a valid non-object such as [1, 2] therefore end in the same exception.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    throw std::invalid_argument("tournament_config is not a JSON object");
  }
  TournamentConfig config;
  // A document without an id gives -1, while a TournamentConfig that was never parsed holds 0.
  config.Id = ReadInt(doc, "id", -1);
  config.StartDate = Util::DayAfterConfigDate(ReadText(doc, "start_date"));
  config.EndDate = Util::DayAfterConfigDate(ReadText(doc, "end_date"));
  // doc lives until the function returns, so the element pointers stay valid while each tier is
  // copied out.
  for (const json* reward : ReadObjects(doc, "reward_configs")) config.Rewards.push_back(ReadReward(*reward));
  config.PlayfabLeaderboardVersion = ReadInt(doc, "playfab_leaderboard_version", 0);
  config.ThemeId = ReadText(doc, "theme_id");
  config.IntroText = ReadText(doc, "intro_text");
  config.LastTnmThemeId = ReadText(doc, "last_tnm_theme_id");
  return config;
}

}  // namespace Data
