// The constructor that reads the engine's frame time, kept apart so code that brings its own clocks
// does not need the engine's clock.
#include "engine/core/Time.h"
#include "game/monetization/config/RemoteConfigsManager.h"

namespace Selkan::GameOps {

RemoteConfigsManager::RemoteConfigsManager(int cacheExpired, int retryNextFetch, IRemoteConfigsHost* host)
    : RemoteConfigsManager(cacheExpired, retryNextFetch, host, nullptr,
                           RemoteConfigsClocks{[] { return engine::Time::Now(); }, {}}) {}

}  // namespace Selkan::GameOps
