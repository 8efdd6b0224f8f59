// A synchronous publish / subscribe bus on a fixed set of topics.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/app/bus/Event.h"
#include "game/app/bus/Subscriber.h"
#include "game/app/bus/Topic.h"

namespace ZMBus {

// Delivers each published event to the subscribers of its topic, in subscription order, before
// Publish returns. A publication calls the subscribers present when it started; a subscriber
// removed meanwhile is skipped, so a screen may unsubscribe itself or others (and be destroyed)
// from inside OnEvent. Main thread only.
class MessageBus {
 public:
  // A bus with an empty subscriber list for every topic.
  MessageBus() = default;
  MessageBus(const MessageBus&) = delete;
  MessageBus& operator=(const MessageBus&) = delete;

  // Adds a subscriber at the end of the topic's list (twice added, twice called).
  void Subscribe(Topic topic, Subscriber* subscriber);
  // Removes the first occurrence of a subscriber from the topic's list; nothing when absent.
  void UnSubscribe(Topic topic, Subscriber* subscriber);
  // Calls OnEvent(event) on the topic's subscribers.
  void Publish(const Event& event);
  // A shorthand for Publish(Event(topic, nullptr, data)).
  void Publish(Topic topic, std::optional<EventData> data = std::nullopt);
  // Number of subscriptions of a topic.
  size_t SubscriberCount(Topic topic) const;

 private:
  // One subscription; shared with running publications so they can see that it was removed.
  struct Subscription {
    Subscriber* subscriber;
    bool removed = false;
  };
  using SubscriptionList = std::vector<std::shared_ptr<Subscription>>;

  SubscriptionList& listOf(Topic topic);

  std::array<SubscriptionList, TopicCount> _subscribers;
};

}  // namespace ZMBus
