// Receivers of bus events.
#pragma once

#include <functional>
#include <utility>

#include "game/app/bus/Event.h"

namespace ZMBus {

// Something that receives the events of the topics it subscribed to.
class Subscriber {
 public:
  virtual ~Subscriber() = default;
  // Called synchronously for every event of a subscribed topic.
  virtual void OnEvent(const Event& event) = 0;
};

// A subscriber that calls a function, for screens that react with a lambda.
class FunctionSubscriber : public Subscriber {
 public:
  // Calls handler for every event.
  explicit FunctionSubscriber(std::function<void(const Event&)> handler) : _handler(std::move(handler)) {}
  void OnEvent(const Event& event) override {
    if (_handler) _handler(event);
  }

 private:
  std::function<void(const Event&)> _handler;
};

}  // namespace ZMBus
