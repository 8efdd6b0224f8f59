// A multicast callback list: handlers subscribe, the owner raises, subscribers leave by their id.
#pragma once

#include <functional>
#include <utility>
#include <vector>

// An event with the argument list Args; raised synchronously in subscription order.
template <typename... Args>
class RulesEvent {
 public:
  // One subscriber's callback.
  using Handler = std::function<void(Args...)>;

  // Adds a handler; the returned id removes it again.
  int Subscribe(Handler handler) {
    _handlers.emplace_back(++_lastId, std::move(handler));
    return _lastId;
  }
  // Removes the handler with this id (unknown ids are ignored).
  void Unsubscribe(int id) {
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
  }
  // Calls every handler with the arguments. A copy is called, so handlers may unsubscribe meanwhile.
  void Raise(Args... args) const {
    if (_handlers.empty()) return;
    const auto handlers = _handlers;
    for (const auto& entry : handlers) entry.second(args...);
  }
  // True when nobody listens.
  bool Empty() const { return _handlers.empty(); }

 private:
  // Subscribers with their ids, in subscription order.
  std::vector<std::pair<int, Handler>> _handlers;
  // The id given to the last subscriber.
  int _lastId = 0;
};
