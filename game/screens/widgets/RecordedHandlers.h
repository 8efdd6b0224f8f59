// A multicast handler list that remembers the handlers added through it, so that a screen can
// remove exactly those when it hides.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/ui/UiEvent.h"

namespace UI {

// Handlers called in the order added; RemoveAll takes away every handler added through Add.
template <typename... Args>
class RecordedHandlers {
 public:
  // Adds a handler; returns its id.
  int Add(std::function<void(Args...)> handler) {
    const int id = _event.AddListener(std::move(handler));
    _delegates.push_back(id);
    return id;
  }
  // Removes one handler by id.
  void Remove(int id) {
    _event.RemoveListener(id);
    std::erase(_delegates, id);
  }
  // Removes every recorded handler.
  void RemoveAll() {
    for (int id : _delegates) _event.RemoveListener(id);
    _delegates.clear();
  }
  // Number of handlers attached.
  size_t Count() const { return _event.ListenerCount(); }
  // Calls every handler.
  void Invoke(Args... args) { _event.Invoke(args...); }

 private:
  std::vector<int> _delegates;      // ids of the handlers added
  engine::UiEvent<Args...> _event;  // their combination
};

}  // namespace UI
