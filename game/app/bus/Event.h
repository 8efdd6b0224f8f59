// One message on the bus: its topic, who sent it and a small map of values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "game/app/bus/Topic.h"

namespace ZMBus {

// One value carried by an event.
using EventValue = std::variant<bool, int, float, std::string>;
// The values of an event by name ("noti_best_score" -> 1200).
using EventData = std::map<std::string, EventValue, std::less<>>;

// A bus message. The game passes no origin; subscribers read new state from its owner.
class Event {
 public:
  // An event of a topic, with an optional origin and data.
  explicit Event(ZMBus::Topic topic, const void* origin = nullptr,
                 std::optional<EventData> data = std::nullopt)
      : Topic(topic), Origin(origin), Data(std::move(data)) {}

  // The topic.
  ZMBus::Topic Topic;
  // The sender, or nullptr.
  const void* Origin;
  // The values, or none.
  std::optional<EventData> Data;

  // A value of the data as T, or nothing when absent or of another type.
  template <typename T>
  std::optional<T> Get(std::string_view name) const {
    if (!Data) return std::nullopt;
    const auto it = Data->find(name);
    if (it == Data->end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
  }
};

}  // namespace ZMBus
