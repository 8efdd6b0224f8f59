// A remote-configuration service the test scripts: values, key list, and how each fetch ends.
#pragma once

#include <algorithm>
#include <deque>

#include "platform/remoteconfig/RemoteConfigService.h"

namespace testutil {

// Completions are held until the test releases them, so a test decides when a fetch "answers".
class FakeRemoteConfigService : public platform::remoteconfig::IRemoteConfigService {
 public:
  // How the next fetch ends once released.
  struct Outcome {
    platform::remoteconfig::LastFetchStatus status = platform::remoteconfig::LastFetchStatus::Success;
    platform::remoteconfig::FetchFailureReason reason = platform::remoteconfig::FetchFailureReason::Invalid;
    bool completed = true;
  };

  std::map<std::string, std::string> values;  // active values
  std::map<std::string, std::string> defaults;
  std::deque<Outcome> outcomes;  // one per fetch; success when empty
  int fetches = 0;
  int activations = 0;
  std::vector<int64_t> expirations;

  void SetDefaultsAsync(std::map<std::string, std::string> d, std::function<void()> done) override {
    defaults = std::move(d);
    held_.push_back(std::move(done));
  }
  void FetchAsync(int64_t cacheExpirationSeconds, std::function<void(bool)> done) override {
    ++fetches;
    expirations.push_back(cacheExpirationSeconds);
    Outcome outcome = outcomes.empty() ? Outcome{} : outcomes.front();
    if (!outcomes.empty()) outcomes.pop_front();
    held_.push_back([this, outcome, done = std::move(done)] {
      info_.lastFetchStatus = outcome.status;
      info_.lastFetchFailureReason = outcome.reason;
      done(outcome.completed);
    });
  }
  void ActivateAsync(std::function<void(bool)> done) override {
    ++activations;
    if (done) held_.push_back([done] { done(true); });
  }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [k, v] : values) keys.push_back(k);
    for (const auto& [k, v] : defaults) {
      if (!values.count(k)) keys.push_back(k);
    }
    return keys;
  }
  platform::remoteconfig::RemoteValue GetValue(std::string_view key) const override {
    const std::string name(key);
    if (values.count(name)) return {values.at(name), platform::remoteconfig::ValueSource::Remote};
    if (defaults.count(name)) return {defaults.at(name), platform::remoteconfig::ValueSource::Default};
    return {};
  }
  platform::remoteconfig::ConfigInfo Info() const override { return info_; }

  // Runs every held completion.
  void Release() {
    auto now = std::move(held_);
    held_.clear();
    for (auto& action : now) action();
  }
  // Completions waiting for Release.
  size_t Held() const { return held_.size(); }

 private:
  std::vector<std::function<void()>> held_;
  platform::remoteconfig::ConfigInfo info_;
};

}  // namespace testutil
