// The argument record handed to a screen when it is opened.
#pragma once

#include <functional>

namespace ZZ {

class Controller;

// Called with the screen's controller after its own shown or hidden handling.
using CallbackDelegate = std::function<void(Controller*)>;

// Base of every screen argument; screens derive their own (e.g. the game screen's data).
// The opener sets OnShown to configure the screen and OnHidden to learn that it closed.
class Data {
 public:
  Data() = default;
  Data(CallbackDelegate onShown, CallbackDelegate onHidden)
      : OnShown(std::move(onShown)), OnHidden(std::move(onHidden)) {}
  virtual ~Data() = default;

  CallbackDelegate OnShown;   // runs after the controller's OnShown
  CallbackDelegate OnHidden;  // runs after the controller's OnHidden
};

}  // namespace ZZ
