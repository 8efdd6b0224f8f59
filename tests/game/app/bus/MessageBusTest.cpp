/*
 * Drives the bus through a fixture whose three recorders append their name and the topic number to
 * one shared log, so a single vector comparison shows who was called, how often and in what order.
 * Tests subscribe recorders by raw pointer, publish, then compare the log. A recorder's hook lets
 * a test subscribe, unsubscribe or publish again in the middle of a delivery. The last test uses a
 * function subscriber instead and reads typed values out of the event's data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/bus/MessageBus.h"

using ZMBus::Event;
using ZMBus::FunctionSubscriber;
using ZMBus::MessageBus;
using ZMBus::Topic;

namespace {

// Records every delivery in a shared log under its name, and may act during delivery.
class Recorder : public ZMBus::Subscriber {
 public:
  // The log is kept by reference, so it must outlive the recorder.
  Recorder(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
  void OnEvent(const Event& event) override {
    // Written before the hook runs, so whatever a nested publish logs comes after this entry.
    // COIN_CHANGE has the value 0 and CHANGE_THEME 1, so recorder b logs "b:0" for a coin change.
    _log.push_back(_name + ":" + std::to_string(static_cast<int>(event.Topic)));
    if (onEvent) onEvent();
  }
  std::function<void()> onEvent;

 private:
  std::string _name;
  std::vector<std::string>& _log;
};

class MessageBusTest : public ::testing::Test {
 protected:
  MessageBus bus;
  // Declared before the recorders, so it is built before them and destroyed after them.
  std::vector<std::string> log;
  Recorder a{"a", log}, b{"b", log}, c{"c", log};
};

TEST_F(MessageBusTest, DeliversToTheTopicsSubscribersInOrder) {
  bus.Publish(Topic::COIN_CHANGE);  // nobody listens: nothing happens
  // b goes first so that the expected log shows subscription order, not the order of names or
  // declarations.
  bus.Subscribe(Topic::COIN_CHANGE, &b);
  bus.Subscribe(Topic::COIN_CHANGE, &a);
  bus.Subscribe(Topic::CHANGE_THEME, &c);
  bus.Publish(Topic::COIN_CHANGE);
  EXPECT_EQ(log, (std::vector<std::string>{"b:0", "a:0"}));
}

TEST_F(MessageBusTest, TwiceSubscribedIsTwiceCalledAndUnsubscribeRemovesOne) {
  bus.Subscribe(Topic::CHANGE_THEME, &a);
  bus.Subscribe(Topic::CHANGE_THEME, &a);
  bus.Publish(Topic::CHANGE_THEME);
  EXPECT_EQ(log.size(), 2u);
  bus.UnSubscribe(Topic::CHANGE_THEME, &a);
  bus.UnSubscribe(Topic::CHANGE_THEME, &b);  // absent: nothing
  bus.Publish(Topic::CHANGE_THEME);
  // Two entries from the first publish plus one from the subscription that is left.
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(bus.SubscriberCount(Topic::CHANGE_THEME), 1u);
}

TEST_F(MessageBusTest, DeliveryGoesToTheSubscribersPresentWhenItStarted) {
  bus.Subscribe(Topic::COIN_CHANGE, &a);
  bus.Subscribe(Topic::COIN_CHANGE, &b);
  a.onEvent = [&] { bus.Subscribe(Topic::COIN_CHANGE, &c); };
  bus.Publish(Topic::COIN_CHANGE);
  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0"}));  // c joined too late for this one
  // With the hook still set, the next publish would subscribe c a second time.
  a.onEvent = nullptr;
  log.clear();
  bus.Publish(Topic::COIN_CHANGE);
  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0", "c:0"}));
}

TEST_F(MessageBusTest, UnsubscribingDuringDeliveryIsSafe) {
  // a removes itself and destroys b, which had not been called yet: b must not be called.
  auto doomed = std::make_unique<Recorder>("doomed", log);
  bus.Subscribe(Topic::COIN_CHANGE, &a);
  bus.Subscribe(Topic::COIN_CHANGE, doomed.get());
  bus.Subscribe(Topic::COIN_CHANGE, &c);
  a.onEvent = [&] {
    bus.UnSubscribe(Topic::COIN_CHANGE, &a);
    bus.UnSubscribe(Topic::COIN_CHANGE, doomed.get());
    // The subscriptions are raw pointers, so the object is removed from the bus before it is
    // freed; a later call to it in this delivery would touch freed memory.
    doomed.reset();
  };
  bus.Publish(Topic::COIN_CHANGE);
  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "c:0"}));
  log.clear();
  bus.Publish(Topic::COIN_CHANGE);
  EXPECT_EQ(log, (std::vector<std::string>{"c:0"}));
}

TEST_F(MessageBusTest, NestedPublishOfAnotherTopic) {
  bus.Subscribe(Topic::COIN_CHANGE, &a);
  bus.Subscribe(Topic::CHANGE_THEME, &b);
  a.onEvent = [&] { bus.Publish(Topic::CHANGE_THEME); };
  bus.Publish(Topic::COIN_CHANGE);
  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:1"}));
}

TEST_F(MessageBusTest, EventsCarryTheirData) {
  std::optional<int> best;
  std::optional<float> lifetime;
  std::optional<float> wrongType;
  FunctionSubscriber notifications([&](const Event& event) {
    best = event.Get<int>("noti_best_score");
    lifetime = event.Get<float>("noti_lifetime_score");
    // The value was stored as an int, so asking for a float must give an empty optional, not a
    // converted 1200.
    wrongType = event.Get<float>("noti_best_score");
  });
  bus.Subscribe(Topic::LIFETIME_SCORE_UPDATED, &notifications);
  bus.Publish(Event(Topic::LIFETIME_SCORE_UPDATED, nullptr,
                    ZMBus::EventData{{"noti_best_score", 1200}, {"noti_lifetime_score", 15500.5f}}));
  EXPECT_EQ(best, 1200);
  EXPECT_EQ(lifetime, 15500.5f);
  EXPECT_FALSE(wrongType.has_value());
}

}  // namespace
