/*
 * Answers the start-up check with a fixed status through a delivery function, and hands out the
 * platform in use.
 */
#include "platform/analytics/AnalyticsPlatform.h"

#include "engine/core/MainThreadQueue.h"

namespace platform::analytics {

LocalAnalyticsPlatform::LocalAnalyticsPlatform(std::optional<DependencyStatus> answer, Delivery deliver)
    : _answer(answer), _deliver(std::move(deliver)) {
  if (!_deliver) _deliver = [](std::function<void()> action) { engine::MainThreadQueue::Post(std::move(action)); };
}

void LocalAnalyticsPlatform::CheckDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // Without an answer `done` is never called, so a caller must not depend on hearing back.
  if (!_answer || !done) return;
  _deliver([done = std::move(done), status = *_answer] { done(status); });
}

namespace {
IAnalyticsPlatform* installed = nullptr;
}  // namespace

IAnalyticsPlatform& DefaultPlatform() {
  static LocalAnalyticsPlatform builtIn;
  return installed != nullptr ? *installed : builtIn;
}

// Only the pointer is kept: the platform must stay alive while it is installed.
void SetDefaultPlatform(IAnalyticsPlatform* platform) { installed = platform; }

}  // namespace platform::analytics
