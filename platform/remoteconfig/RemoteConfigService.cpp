/*
 * Holds the process-wide service pointer, the log names of the status enums and the typed readings
 * of a value, which hand its text to the parsers in ValueText.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include "platform/remoteconfig/ValueText.h"

namespace platform::remoteconfig {
namespace {

// Returns a reference so that one static serves both reading and installing. The pointer is not
// owned: whoever installs a service must remove it before destroying it.
IRemoteConfigService*& Installed() {
  static IRemoteConfigService* service = nullptr;
  return service;
}

}  // namespace

const char* Name(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      return "Pending";
  }
  return "?";
}

const char* Name(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::Invalid:
      return "Invalid";
    case FetchFailureReason::Throttled:
      return "Throttled";
    case FetchFailureReason::Error:
      return "Error";
  }
  return "?";
}

// "1" and "0" are handled here because ParseBoolean accepts only the words and would throw.
bool RemoteValue::BooleanValue() const {
  if (_text == "1") return true;
  if (_text == "0") return false;
  return ParseBoolean(_text);
}

int64_t RemoteValue::LongValue() const {
  return ParseLong(_text);
}

double RemoteValue::DoubleValue() const {
  return ParseDouble(_text);
}

IRemoteConfigService* DefaultInstance() {
  return Installed();
}

void SetDefaultInstance(IRemoteConfigService* service) {
  Installed() = service;
}

}  // namespace platform::remoteconfig
