// Getting the result of a routine: the routine reports values as it goes through a Yields, and
// Run hands the last one to a callback when the routine ends.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Routine.h"

namespace ZTask {

// The values a routine reports; the last one is its result.
class Yields {
 public:
  // Reports a value.
  void Yield(std::any value) {
    _last = std::move(value);
    ++_count;
  }
  // The last value reported (empty when none).
  const std::any& Last() const { return _last; }
  // How many values were reported.
  int Count() const { return _count; }

 private:
  std::any _last;
  int _count = 0;
};

// Runs result-reporting routines.
class CoroutineExtension {
 public:
  // Runs the routine made by `make` (given the Yields it reports into) and, when it ends, calls
  // output with its last value as a T, or nothing when it reported none or something else.
  template <typename T>
  static engine::Routine Run(std::function<engine::Routine(Yields&)> make,
                             std::function<void(std::optional<T>)> output) {
    Yields yields;
    co_await make(yields);
    std::optional<T> result;
    if (const T* value = std::any_cast<T>(&yields.Last())) result = *value;
    if (output) output(std::move(result));
  }
};

// Shared waits of a given length.
class Yielders {
 public:
  // A wait of the given seconds, the same object for the same length.
  static const engine::WaitForSeconds& Get(float seconds);
};

}  // namespace ZTask
