#include <map>

#include "game/app/task/CoroutineExtension.h"

namespace ZTask {

const engine::WaitForSeconds& Yielders::Get(float seconds) {
  // Main thread only, like every routine; a map keeps references stable.
  static std::map<float, engine::WaitForSeconds> waits;
  auto it = waits.find(seconds);
  if (it == waits.end()) it = waits.emplace(seconds, engine::WaitForSeconds{seconds}).first;
  return it->second;
}

}  // namespace ZTask
