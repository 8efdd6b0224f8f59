// The remote-configuration service of this build: fetches one JSON object of key -> value from an
// http(s) address, a file:// address or a file in the data folder, and keeps fetched and active
// values in the data folder so the next run starts from them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/http/HttpClient.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace platform::remoteconfig {

// Where the values come from and how the client behaves.
struct RemoteConfigSettings {
  std::string source;                  // "http://...", "https://...", "file:///..." or a data-folder path
  double timeoutSeconds = 10;          // a fetch without an answer by then fails
  bool offline = false;                // every fetch fails at once (the game's --offline)
  std::filesystem::path stateFile;     // fetched and active values ("" keeps them in memory only)
  std::filesystem::path dataFolder;    // base of relative sources
  std::function<int64_t()> unixClock;  // Unix seconds; the device clock when empty
};

// The working service. Answers arrive through the delivery function (the main-thread queue).
class RemoteConfigClient : public IRemoteConfigService {
 public:
  RemoteConfigClient(RemoteConfigSettings settings, http::Delivery deliver);
  ~RemoteConfigClient() override;

  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) override;
  void FetchAsync(int64_t cacheExpirationSeconds, std::function<void(bool completed)> done) override;
  void ActivateAsync(std::function<void(bool changed)> done) override;
  std::vector<std::string> Keys() const override;
  RemoteValue GetValue(std::string_view key) const override;
  ConfigInfo Info() const override;

  // Turns offline mode on or off.
  void SetOffline(bool offline) { _settings.offline = offline; }

  // The key -> text map of a fetched document, or nothing when it is not a JSON object. Strings are
  // taken as they are, numbers and booleans as written, nested objects and arrays as compact JSON.
  static std::optional<std::map<std::string, std::string>> ParseDocument(std::string_view json);

 private:
  int64_t now() const;
  void finishFetch(std::optional<std::map<std::string, std::string>> values, FetchFailureReason reason);
  void completeWaiting();
  void readLocal(const std::string& source);
  void load();
  void persist() const;

  RemoteConfigSettings _settings;
  http::Delivery _deliver;
  std::unique_ptr<http::HttpClient> _http;
  std::map<std::string, std::string> _defaults;
  std::map<std::string, std::string> _active;
  std::map<std::string, std::string> _fetched;
  bool _hasFetched = false;  // fetched values not yet activated
  ConfigInfo _info;
  std::vector<std::function<void(bool)>> _waiting;  // callers of the fetch in flight
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::remoteconfig
