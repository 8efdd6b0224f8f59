// Drives the remote-configuration service: activates what an earlier run fetched, then fetches on a
// timer (cache expiry after success, a retry wait after failure, a long wait when throttled) and
// tells the host when fetched values should be applied.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/monetization/config/RemoteConfigsHost.h"

namespace platform::remoteconfig {
class IRemoteConfigService;
}

namespace Selkan::GameOps {

// Where the fetch loop stands.
enum class RemoteConfigsStatus { ShouldFetch = 0, Fetching = 1, FetchedSuccess = 2 };

// The clocks the driver reads; empty ones mean the engine's frame time and the device's UTC clock.
struct RemoteConfigsClocks {
  std::function<double()> frameSeconds;  // scaled seconds since start, paces the waits
  std::function<int64_t()> unixSeconds;  // Unix seconds (UTC), stamps fetches and the next fetch time
};

// The fetch loop and the first activation of remote values.
class RemoteConfigsManager {
 public:
  // Wait after a throttled fetch, in seconds.
  static constexpr int DURATION_THROTTLED_WAIT = 1800;
  // Local-storage integer, 1 once any fetch has succeeded on this install.
  static constexpr const char* KEY_REMOTE_CONFIGS_EXISTED = "REMOTE_CONFIGS_EXISTED";

  // Uses the run's default service, engine frame time and the device clock.
  RemoteConfigsManager(int durationCacheExpired, int durationRetryNextFetch, IRemoteConfigsHost* appService);
  // Uses the given service (nullptr: the run's default at each use) and clocks.
  RemoteConfigsManager(int durationCacheExpired, int durationRetryNextFetch, IRemoteConfigsHost* appService,
                       platform::remoteconfig::IRemoteConfigService* service, RemoteConfigsClocks clocks);
  ~RemoteConfigsManager();
  RemoteConfigsManager(const RemoteConfigsManager&) = delete;
  RemoteConfigsManager& operator=(const RemoteConfigsManager&) = delete;

  // Activates the last fetched values (or applies the defaults on a fresh install); once.
  void Initialize();
  // Starts one more fetch loop on the host; loops never end and share one status.
  void Run();
  // Applies a fetched result once, when there is one and the platform is ready.
  void CheckApplyLastFetchedConfigs();

  bool IsInitialized() const { return _isInitialized; }
  bool IsFirstFetchCompleted() const { return isFirstFetchCompleted; }
  bool IsFirstFetchSuccessful() const { return isFirstFetchSuccessful; }
  int64_t LastSuccessfulFetchTimeStamp() const { return _lastSuccessfulFetchTimeStamp; }
  int64_t LastFetchTimeStamp() const { return _lastFetchTimeStamp; }
  bool IsRemoteConfigsExisted() const { return isRemoteConfigsExisted; }
  // Stores a new value in local storage and saves at once; the same value does nothing.
  void SetIsRemoteConfigsExisted(bool existed);
  // Where the loop stands (for tests and the debug panel).
  RemoteConfigsStatus Status() const { return remoteConfigsStatus; }
  // Unix seconds before which no fetch starts.
  int64_t ShouldWaitForNextFetchTime() const { return shouldWaitForNextFetchTime; }

 private:
  struct Loop;
  void step(Loop& loop);
  void fetchRemoteConfigs();
  void onFetchCompleted(bool completed);
  platform::remoteconfig::IRemoteConfigService* service() const;
  double frameNow() const;
  int64_t unixNow() const;

  int durationCacheExpired;
  int durationRetryNextFetch;
  IRemoteConfigsHost* appService;
  platform::remoteconfig::IRemoteConfigService* _service;
  RemoteConfigsClocks _clocks;
  bool isRemoteConfigsExisted = false;
  RemoteConfigsStatus remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
  int64_t shouldWaitForNextFetchTime = 0;
  bool receivedNewFetchedResult = false;
  bool isFirstFetchCompleted = false;
  bool isFirstFetchSuccessful = false;
  bool _isInitialized = false;
  int64_t _lastSuccessfulFetchTimeStamp = 0;
  int64_t _lastFetchTimeStamp = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // guards callbacks that outlive us
};

}  // namespace Selkan::GameOps
