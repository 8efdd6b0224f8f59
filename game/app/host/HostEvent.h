// A multicast callback: the events of the host and its managers, with several handlers each.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Selkan::GameOps {

// Handlers are called in subscription order. A handler may subscribe or unsubscribe (itself or
// others) while the event runs: the call uses the list as it was when it started, minus removals.
template <typename... Args>
class HostEvent {
 public:
  // One handler.
  using Handler = std::function<void(Args...)>;
  // Names a subscription so it can be removed; 0 is none.
  using Id = uint64_t;

  // Adds a handler at the end of the list.
  Id Subscribe(Handler handler) {
    const Id id = ++_lastId;
    _handlers.push_back({id, std::move(handler)});
    return id;
  }
  // Removes a handler; nothing when it is not subscribed.
  void Unsubscribe(Id id) {
    std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
    _removed.push_back(id);
  }
  // Calls every handler with the arguments.
  void Invoke(Args... args) {
    const std::vector<Entry> running = _handlers;
    _removed.clear();
    for (const Entry& entry : running) {
      if (std::find(_removed.begin(), _removed.end(), entry.id) != _removed.end()) continue;
      entry.handler(args...);
    }
  }
  // Number of handlers.
  size_t Count() const { return _handlers.size(); }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  std::vector<Id> _removed;  // removed during the current call
  Id _lastId = 0;
};

}  // namespace Selkan::GameOps
