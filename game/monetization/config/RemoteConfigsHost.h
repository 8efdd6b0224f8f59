// What the remote-configuration driver needs from the application host.
#pragma once

#include <functional>

namespace Selkan::GameOps {

// The host's side of the remote configuration (the host's IMainAppService provides these).
class IRemoteConfigsHost {
 public:
  virtual ~IRemoteConfigsHost() = default;
  // Starts a host routine that calls `step` at once and then once per frame for as long as the host
  // lives: for (;;) { step(); co_await engine::NextFrame(); }
  virtual void StartCoroutine(std::function<void()> step) = 0;
  // Whether the analytics / remote-configuration platform finished its start-up check.
  virtual bool IsFirebaseReady() const = 0;
  // Applies the now active remote values (ad units, banner) and tells the game they changed.
  virtual void ShouldApplyFetchedConfigs() = 0;
};

}  // namespace Selkan::GameOps
