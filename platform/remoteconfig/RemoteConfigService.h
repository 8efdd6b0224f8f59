// The remote-configuration service as the game sees it: registered defaults, fetch with a cache
// expiration, activate, the key list, typed values, and how the last fetch went.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::remoteconfig {

// How the last fetch ended.
enum class LastFetchStatus { Success, Failure, Pending };
// Why the last fetch failed; Invalid while no fetch has failed.
enum class FetchFailureReason { Invalid, Throttled, Error };
// Where a value comes from.
enum class ValueSource { Static, Default, Remote };

// Names for logs ("Success", "Throttled", ...).
const char* Name(LastFetchStatus status);
const char* Name(FetchFailureReason reason);

// State of the service after the latest fetch.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  // Pending until the first fetch ends
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  int64_t fetchTime = 0;  // Unix seconds of the last successful fetch (0 for never)
};

// One value as text, with typed readings that throw std::invalid_argument when the text does not
// fit. Booleans read "true"/"false" in any case, and "1"/"0" because JSON documents often say so.
class RemoteValue {
 public:
  RemoteValue() = default;
  RemoteValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

  const std::string& StringValue() const { return _text; }
  bool BooleanValue() const;
  int64_t LongValue() const;
  double DoubleValue() const;
  ValueSource Source() const { return _source; }

 private:
  std::string _text;
  ValueSource _source = ValueSource::Static;
};

// The operations the game relies on. Completions are called later on the main thread, never from
// inside the call that started them.
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  // Registers the values in force for keys that were never fetched.
  virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
  // Fetches new values unless the last successful fetch is younger than the expiration. `done`
  // gets whether the fetch task completed; Info() then tells how it went. Fetched values take
  // effect only after ActivateAsync.
  virtual void FetchAsync(int64_t cacheExpirationSeconds, std::function<void(bool completed)> done) = 0;
  // Makes the last fetched values the active ones; `done` (optional) gets whether anything changed.
  virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
  // Every key with a value: active fetched values and registered defaults.
  virtual std::vector<std::string> Keys() const = 0;
  // The value of a key: active fetched value, else default, else an empty static value.
  virtual RemoteValue GetValue(std::string_view key) const = 0;
  // How the last fetch went.
  virtual ConfigInfo Info() const = 0;
};

// The service of this run (installed by the host; none until then, and callers then find no keys).
IRemoteConfigService* DefaultInstance();
// Installs the service of this run (nullptr removes it).
void SetDefaultInstance(IRemoteConfigService* service);

}  // namespace platform::remoteconfig
