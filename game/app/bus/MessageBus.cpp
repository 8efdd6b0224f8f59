/*
 * Keeps one list of shared subscription records per topic and calls them synchronously on
 * publication. Removal marks a record before erasing it, and a publication walks a copy of the
 * list that shares those records, so it notices removals made by its own handlers.
 */
#include "game/app/bus/MessageBus.h"

#include <algorithm>
#include <stdexcept>

namespace ZMBus {

MessageBus::SubscriptionList& MessageBus::listOf(Topic topic) {
  const auto index = static_cast<size_t>(topic);
  // A negative topic becomes a huge size_t, so this one comparison rejects both ends of the range.
  if (index >= _subscribers.size()) throw std::out_of_range("unknown bus topic");
  return _subscribers[index];
}

void MessageBus::Subscribe(Topic topic, Subscriber* subscriber) {
  if (subscriber == nullptr) return;
  listOf(topic).push_back(std::make_shared<Subscription>(Subscription{subscriber}));
}

void MessageBus::UnSubscribe(Topic topic, Subscriber* subscriber) {
  SubscriptionList& list = listOf(topic);
  const auto it = std::find_if(list.begin(), list.end(),
                               [subscriber](const auto& entry) { return entry->subscriber == subscriber; });
  if (it == list.end()) return;
  (*it)->removed = true;
  list.erase(it);
}

void MessageBus::Publish(const Event& event) {
  const SubscriptionList& list = listOf(event.Topic);
  if (list.empty()) return;
  // The copy keeps the iteration valid when OnEvent changes the list; a subscriber added meanwhile
  // first hears the next publication.
  const SubscriptionList snapshot = list;
  for (const auto& entry : snapshot) {
    if (!entry->removed) entry->subscriber->OnEvent(event);
  }
}

void MessageBus::Publish(Topic topic, std::optional<EventData> data) {
  Publish(Event(topic, nullptr, std::move(data)));
}

// Unlike listOf, an unknown topic gives 0 here instead of an exception.
size_t MessageBus::SubscriberCount(Topic topic) const {
  const auto index = static_cast<size_t>(topic);
  return index < _subscribers.size() ? _subscribers[index].size() : 0;
}

}  // namespace ZMBus
