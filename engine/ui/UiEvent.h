// A multicast callback list: UI elements raise these (button clicks, value changes).
#pragma once

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Listeners called in the order they were added. A listener may add or remove listeners while the
// event runs: removed ones are not called any more, added ones wait for the next time. A listener
// that throws is logged and the others still run.
template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Adds a listener; returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  // Removes one listener by id.
  void RemoveListener(int id) {
    for (auto& l : listeners_) {
      if (l.id == id) l.id = 0;
    }
    Compact();
  }
  // Removes every listener.
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.id = 0;
    Compact();
  }
  // Number of listeners.
  size_t ListenerCount() const {
    size_t n = 0;
    for (const auto& l : listeners_) n += l.id != 0 ? 1 : 0;
    return n;
  }
  // Calls every listener with the arguments.
  void Invoke(Args... args) {
    ++depth_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      if (listeners_[i].id == 0) continue;
      Listener call = listeners_[i].fn;  // the list may grow while it runs
      try {
        call(args...);
      } catch (const std::exception& e) {
        Log::Error("Event listener failed: {}", e.what());
      }
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
  }

  std::vector<Entry> listeners_;
  int nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
