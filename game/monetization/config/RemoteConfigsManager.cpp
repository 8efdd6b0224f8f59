/*
 * Drives remote settings with a small state machine stepped once per frame. The constructor reads
 * the stored flag, Initialize uses it to choose between activating stored values and applying
 * defaults, and Run starts a loop. A step sits out a wait, starts a fetch or leaves the frame to a
 * fetch in flight, and onFetchCompleted picks the next status. Status and next fetch time belong
 * to the manager and are shared by its loops, while each loop keeps its own wait.
 */
#include "game/monetization/config/RemoteConfigsManager.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace Selkan::GameOps {
using platform::remoteconfig::FetchFailureReason;
using platform::remoteconfig::LastFetchStatus;

// One fetch loop: a wait in progress and what follows it.
struct RemoteConfigsManager::Loop {
  bool waiting = false;
  // Measured on the frameNow scale, not in Unix time.
  double resumeAt = 0;
  RemoteConfigsStatus thenStatus = RemoteConfigsStatus::ShouldFetch;
  // Set only for the wait before a due fetch. After the cache wait it is false, so the next step
  // goes through ShouldFetch and checks the time again.
  bool thenFetch = false;
};

RemoteConfigsManager::RemoteConfigsManager(int cacheExpired, int retryNextFetch, IRemoteConfigsHost* host,
                                           platform::remoteconfig::IRemoteConfigService* remoteService,
                                           RemoteConfigsClocks clocks)
    : durationCacheExpired(cacheExpired),
      durationRetryNextFetch(retryNextFetch),
      appService(host),
      _service(remoteService),
      _clocks(std::move(clocks)) {
  isRemoteConfigsExisted = engine::PlayerPrefs::GetInt(KEY_REMOTE_CONFIGS_EXISTED, 0) > 0;
}

// Host steps and fetch callbacks hold their own copy of this pointer, so the flag outlives the
// manager. Clearing it makes a late callback return before it touches a destroyed object.
RemoteConfigsManager::~RemoteConfigsManager() {
  *_alive = false;
}

platform::remoteconfig::IRemoteConfigService* RemoteConfigsManager::service() const {
  return _service != nullptr ? _service : platform::remoteconfig::DefaultInstance();
}

double RemoteConfigsManager::frameNow() const {
  return _clocks.frameSeconds ? _clocks.frameSeconds() : 0.0;
}

int64_t RemoteConfigsManager::unixNow() const {
  if (_clocks.unixSeconds) return _clocks.unixSeconds();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void RemoteConfigsManager::SetIsRemoteConfigsExisted(bool existed) {
  if (existed == isRemoteConfigsExisted) return;
  isRemoteConfigsExisted = existed;
  engine::PlayerPrefs::SetInt(KEY_REMOTE_CONFIGS_EXISTED, existed ? 1 : 0);
  engine::PlayerPrefs::Save();
}

void RemoteConfigsManager::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  if (isRemoteConfigsExisted) {
    engine::Log::Warning("[RemoteConfigs] Active last fetched configs!");
    if (auto* s = service()) s->ActivateAsync({});
    // Marks the stored values as not yet applied. The check at the end applies them at once if the
    // platform is ready; otherwise the mark stays set for a later call.
    receivedNewFetchedResult = true;
  } else {
    engine::Log::Warning("[RemoteConfigs] No remote configs existed - Let apply default configs!");
    // The new-result mark stays false on this path, so the check below returns early and the host
    // is not told twice.
    if (appService != nullptr) appService->ShouldApplyFetchedConfigs();
  }
  CheckApplyLastFetchedConfigs();
}

void RemoteConfigsManager::CheckApplyLastFetchedConfigs() {
  // A return here leaves receivedNewFetchedResult as it was, so calling again once the platform is
  // ready still applies the result.
  if (!isRemoteConfigsExisted || appService == nullptr || !appService->IsFirebaseReady() ||
      !receivedNewFetchedResult) {
    return;
  }
  engine::Log::Info("[RemoteConfigs] Apply last fetched remote configs!");
  appService->ShouldApplyFetchedConfigs();
  receivedNewFetchedResult = false;
}

void RemoteConfigsManager::Run() {
  if (appService == nullptr) return;
  // Shared because the state must survive from one frame to the next and std::function needs a
  // copyable capture. Each Run gets its own Loop.
  auto loop = std::make_shared<Loop>();
  appService->StartCoroutine([this, alive = _alive, loop] {
    if (*alive) step(*loop);
  });
}

void RemoteConfigsManager::step(Loop& loop) {
  if (loop.waiting) {
    if (frameNow() < loop.resumeAt) return;
    loop.waiting = false;
    // The status must be set before the fetch: without a service, fetchRemoteConfigs calls
    // onFetchCompleted at once, and a later assignment would overwrite the status it chose.
    remoteConfigsStatus = loop.thenStatus;
    if (loop.thenFetch) fetchRemoteConfigs();
    return;  // the turn after a wait starts on the next frame
  }
  // Only records the wait; the time is first compared on the next step. With frameNow at 50 and 60
  // seconds to wait, the loop resumes on the first frame at or after 110.
  const auto waitThen = [&](double seconds, RemoteConfigsStatus status, bool fetch) {
    loop.waiting = true;
    loop.resumeAt = frameNow() + seconds;
    loop.thenStatus = status;
    loop.thenFetch = fetch;
  };
  switch (remoteConfigsStatus) {
    case RemoteConfigsStatus::FetchedSuccess:
      engine::Log::Info("[RemoteConfigs] Waiting for cached expired: {0}s", durationCacheExpired);
      waitThen(durationCacheExpired, RemoteConfigsStatus::ShouldFetch, false);
      break;
    case RemoteConfigsStatus::ShouldFetch: {
      // Starts at 0, so the first fetch does not wait. With a next fetch time of 1000 and a Unix
      // time of 940, wait is 60 and is then counted on the frame clock.
      const int64_t wait = shouldWaitForNextFetchTime - unixNow();
      if (wait > 0) {
        engine::Log::Info("[RemoteConfigs] Waiting for next fetch time: {0}s", wait);
        // The shared status stays ShouldFetch during this wait and becomes Fetching only when it
        // ends.
        waitThen(static_cast<double>(wait), RemoteConfigsStatus::Fetching, true);
      } else {
        remoteConfigsStatus = RemoteConfigsStatus::Fetching;
        fetchRemoteConfigs();
      }
      break;
    }
    case RemoteConfigsStatus::Fetching:
      break;  // the fetch result moves the state on
  }
}

void RemoteConfigsManager::fetchRemoteConfigs() {
  engine::Log::Info("[RemoteConfigs] FetchRemotConfigsAsync");
  // Stamps the attempt, whatever its result; _lastSuccessfulFetchTimeStamp is set only on success.
  _lastFetchTimeStamp = unixNow();
  auto* s = service();
  if (s == nullptr) {  // no service in this build: counts as a fetch that did not complete
    onFetchCompleted(false);
    return;
  }
  s->FetchAsync(durationCacheExpired, [this, alive = _alive](bool completed) {
    if (*alive) onFetchCompleted(completed);
  });
}

void RemoteConfigsManager::onFetchCompleted(bool completed) {
  // Set for failed fetches too, so a start-up waiting for the first fetch goes on as soon as there
  // is an outcome.
  isFirstFetchCompleted = true;
  const int64_t now = unixNow();
  auto* s = service();
  if (!completed || s == nullptr) {
    remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
    shouldWaitForNextFetchTime = now + durationRetryNextFetch;
    return;
  }
  // A completed call does not yet mean new values: the status the service reports decides what
  // happens.
  const auto info = s->Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      engine::Log::Info("[RemoteConfigs] FetchRemoteConfigsComplete => ActivateAsync!");
      // Stored at once, so the next run activates these values in Initialize instead of applying
      // defaults.
      SetIsRemoteConfigsExisted(true);
      isFirstFetchSuccessful = true;
      _lastSuccessfulFetchTimeStamp = now;
      // The service switches to the fetched values inside this call, so applying them next is safe.
      s->ActivateAsync({});
      remoteConfigsStatus = RemoteConfigsStatus::FetchedSuccess;
      receivedNewFetchedResult = true;
      if (appService != nullptr) appService->ShouldApplyFetchedConfigs();
      break;
    case LastFetchStatus::Failure:
      remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
      // A throttled failure at 10000 allows the next fetch at 11800. Other reasons use the
      // configured retry, so 60 seconds would give 10060.
      shouldWaitForNextFetchTime =
          now + (info.lastFetchFailureReason == FetchFailureReason::Throttled ? DURATION_THROTTLED_WAIT
                                                                              : durationRetryNextFetch);
      engine::Log::Warning("[RemoteConfigs] FetchRemoteConfigs failed with reason: {0}",
                           platform::remoteconfig::Name(info.lastFetchFailureReason));
      break;
    case LastFetchStatus::Pending:
      engine::Log::Warning("[RemoteConfigs] Fetch status: {0} ({1})",
                           platform::remoteconfig::Name(info.lastFetchStatus),
                           platform::remoteconfig::Name(info.lastFetchFailureReason));
      break;
  }
}

}  // namespace Selkan::GameOps
