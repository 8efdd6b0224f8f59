/*
 * Fetches configuration values in two stages: FetchAsync stores a parsed document in _fetched, and
 * only ActivateAsync copies it to _active, which GetValue reads before the defaults. A fetch takes
 * the network or the file path, and both end in finishFetch, which records the outcome, saves the
 * state and releases the waiting callers. Completions go through _deliver and first check the
 * shared _alive flag, so an action that outlives the client does nothing. No member is locked, so
 * calls, deliveries and destruction must share one thread.
 */
#include "platform/remoteconfig/RemoteConfigClient.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace platform::remoteconfig {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A relative path that stays inside its base folder.
bool IsInsideFolder(const fs::path& relative) {
  // has_root_name also catches a Windows path such as "C:x.json", which counts as relative yet
  // names a drive.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative) {
    // Refuses every ".." part without working out where the path ends, so "a/../b.json" is turned
    // down as well.
    if (part == "..") return false;
  }
  return true;
}

json ToJson(const std::map<std::string, std::string>& values) {
  json object = json::object();
  for (const auto& [key, value] : values) object[key] = value;
  return object;
}

// Reads back what ToJson wrote. Entries that are not strings are skipped, and a value that is not
// an object gives an empty map, so neither makes load fail.
std::map<std::string, std::string> TextMap(const json& object) {
  std::map<std::string, std::string> values;
  if (!object.is_object()) return values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(RemoteConfigSettings settings, http::Delivery deliver)
    : _settings(std::move(settings)), _deliver(std::move(deliver)) {
  load();
}

// Pending actions hold their own reference to the flag, so they can still read it once the client
// is gone and then leave `this` alone.
RemoteConfigClient::~RemoteConfigClient() {
  *_alive = false;
}

int64_t RemoteConfigClient::now() const {
  if (_settings.unixClock) return _settings.unixClock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::optional<std::map<std::string, std::string>> RemoteConfigClient::ParseDocument(std::string_view text) {
  // The false turns exceptions off: malformed text comes back as a discarded value, which the next
  // line maps to nullopt.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : doc.items()) {
    // A null counts as no value, so the key is left out and its default shows through.
    if (value.is_null()) continue;
    // {"a": 1, "b": "x", "c": {"d": 2}} gives a = 1, b = x without quotes, and c = {"d":2}.
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

void RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                          std::function<void()> done) {
  _defaults = std::move(defaults);
  _deliver([alive = _alive, done = std::move(done)] {
    if (*alive && done) done();
  });
}

void RemoteConfigClient::FetchAsync(int64_t cacheExpirationSeconds, std::function<void(bool)> done) {
  // The caller is queued before any outcome is known, because each path below ends in
  // completeWaiting, which serves whoever is in this list.
  _waiting.push_back(std::move(done));
  // A joining caller's own expiration is ignored; it gets the result of the fetch already running.
  if (_waiting.size() > 1) return;  // joins the fetch in flight
  _info.lastFetchStatus = LastFetchStatus::Pending;
  // Tested before the cache, so offline mode reports a failure even while the last fetch is still
  // fresh.
  if (_settings.offline) {
    finishFetch(std::nullopt, FetchFailureReason::Error);
    return;
  }
  // With a fetch at 1000 and an expiration of 3600, a call at 4599 is served from the cache and
  // one at 4600 fetches again. fetchTime is restored by load, so a fetch from an earlier run
  // counts too.
  const bool fresh = _info.fetchTime > 0 && now() - _info.fetchTime < cacheExpirationSeconds;
  if (fresh) {  // the cached fetch still counts, as with any caching configuration service
    _info.lastFetchStatus = LastFetchStatus::Success;
    _info.lastFetchFailureReason = FetchFailureReason::Invalid;
    completeWaiting();
    return;
  }
  const std::string& source = _settings.source;
  if (StartsWith(source, "http://") || StartsWith(source, "https://")) {
    // Created on the first network fetch and then kept, so file sources never start an HTTP
    // client.
    if (!_http) _http = std::make_unique<http::HttpClient>(_deliver);
    _http->Send({"GET", source, {{"Accept", "application/json"}}, "", _settings.timeoutSeconds},
                [this, alive = _alive](const http::Response& response) {
                  if (!*alive) return;
                  // Status 429 (too many requests) is told apart from other failures, so Info()
                  // can report throttling.
                  if (response.transportOk && response.status == 429) {
                    finishFetch(std::nullopt, FetchFailureReason::Throttled);
                  } else if (!response.Ok()) {
                    engine::Log::Warning(
                        "[RemoteConfigService] fetch failed: {}",
                        response.transportOk ? "HTTP " + std::to_string(response.status) : response.error);
                    finishFetch(std::nullopt, FetchFailureReason::Error);
                  } else {
                    auto values = ParseDocument(response.body);
                    if (!values)
                      engine::Log::Warning("[RemoteConfigService] the answer is not a JSON object");
                    // The reason is used only when values is empty, that is when the body did not
                    // parse.
                    finishFetch(std::move(values), FetchFailureReason::Error);
                  }
                });
    return;
  }
  readLocal(source);
}

void RemoteConfigClient::readLocal(const std::string& source) {
  fs::path path;
  if (StartsWith(source, "file://")) {
    path = source.substr(7);
  } else if (IsInsideFolder(source)) {
    path = _settings.dataFolder / source;
  } else {
    engine::Log::Warning("[RemoteConfigService] unusable source address \"{}\"", source);
  }
  std::optional<std::map<std::string, std::string>> values;
  // An unusable source leaves path empty; the read is skipped and the empty values below still end
  // the fetch as a failure, so the waiting callers get their answer.
  if (!path.empty()) {
    if (const auto text = engine::files::ReadAll(path)) {
      values = ParseDocument(*text);
      if (!values) engine::Log::Warning("[RemoteConfigService] {} is not a JSON object", path.string());
    } else {
      engine::Log::Warning("[RemoteConfigService] cannot read {}", path.string());
    }
  }
  // Answer later, like a network fetch, so callers see one behaviour.
  _deliver([this, alive = _alive, values = std::move(values)]() mutable {
    if (*alive) finishFetch(std::move(values), FetchFailureReason::Error);
  });
}

// Every fetch that was not served from the cache ends here. A failure leaves _fetched, _hasFetched
// and fetchTime as they were, so values from an earlier fetch can still be activated and the
// failed try does not count as fresh.
void RemoteConfigClient::finishFetch(std::optional<std::map<std::string, std::string>> values,
                                     FetchFailureReason reasonIfFailed) {
  if (values) {
    _fetched = std::move(*values);
    _hasFetched = true;
    _info.lastFetchStatus = LastFetchStatus::Success;
    _info.lastFetchFailureReason = FetchFailureReason::Invalid;
    _info.fetchTime = now();
  } else {
    _info.lastFetchStatus = LastFetchStatus::Failure;
    _info.lastFetchFailureReason = reasonIfFailed;
  }
  persist();
  completeWaiting();
}

void RemoteConfigClient::completeWaiting() {
  std::vector<std::function<void(bool)>> waiting;
  // Emptying the list before delivery means a FetchAsync made from one of these callbacks starts
  // its own fetch instead of joining a finished one.
  waiting.swap(_waiting);
  _deliver([alive = _alive, waiting = std::move(waiting)] {
    if (!*alive) return;
    for (const auto& done : waiting) {
      // The flag says that the task ended, not that it succeeded: it is true after a failure too,
      // and callers look at Info() for the outcome.
      if (done) done(true);
    }
  });
}

void RemoteConfigClient::ActivateAsync(std::function<void(bool)> done) {
  // Compared before _active is overwritten. A fetch that brought the same values reports false, as
  // does a second activation without a new fetch.
  const bool changed = _hasFetched && _fetched != _active;
  if (_hasFetched) {
    _active = _fetched;
    _hasFetched = false;
    persist();
  }
  _deliver([alive = _alive, done = std::move(done), changed] {
    if (*alive && done) done(changed);
  });
}

std::vector<std::string> RemoteConfigClient::Keys() const {
  // The set merges keys found in both maps and gives them back sorted.
  std::set<std::string> keys;
  for (const auto& [key, value] : _active) keys.insert(key);
  for (const auto& [key, value] : _defaults) keys.insert(key);
  return {keys.begin(), keys.end()};
}

RemoteValue RemoteConfigClient::GetValue(std::string_view key) const {
  // The maps compare std::string keys, so the view has to be copied for the lookup.
  const std::string name(key);
  if (const auto it = _active.find(name); it != _active.end()) return {it->second, ValueSource::Remote};
  if (const auto it = _defaults.find(name); it != _defaults.end()) return {it->second, ValueSource::Default};
  return {};
}

ConfigInfo RemoteConfigClient::Info() const {
  return _info;
}

void RemoteConfigClient::load() {
  if (_settings.stateFile.empty()) return;
  std::error_code ec;
  // A missing file is the normal first run, so it returns without a warning.
  if (!fs::exists(_settings.stateFile, ec)) return;
  const auto text = engine::files::ReadAll(_settings.stateFile);
  // parse, at and get throw on malformed text, a missing key or a wrong type. Some members may be
  // filled by then, so the handler resets all four rather than start from a mix.
  try {
    const json doc = json::parse(text.value_or(""));
    _active = TextMap(doc.at("active"));
    _fetched = TextMap(doc.at("fetched"));
    _hasFetched = doc.at("has_fetched").get<bool>();
    _info.fetchTime = doc.at("fetch_time").get<int64_t>();
  } catch (const std::exception&) {
    engine::Log::Warning("[RemoteConfigService] {} unreadable; kept aside, starting without fetched values",
                         _settings.stateFile.string());
    engine::files::KeepAside(_settings.stateFile);
    _active.clear();
    _fetched.clear();
    _hasFetched = false;
    _info.fetchTime = 0;
  }
}

void RemoteConfigClient::persist() const {
  if (_settings.stateFile.empty()) return;
  // The key names must match those load asks for, since one missing key makes it discard the whole
  // state. Defaults are not saved; they have to be registered again in each run.
  const json doc = {{"active", ToJson(_active)},
                    {"fetched", ToJson(_fetched)},
                    {"has_fetched", _hasFetched},
                    {"fetch_time", _info.fetchTime}};
  engine::files::WriteAtomic(_settings.stateFile, doc.dump());
}

}  // namespace platform::remoteconfig
