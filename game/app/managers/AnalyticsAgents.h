// The three analytics agents the host registers. Their services come with a later part of the
// build; until then they keep their settings and send nothing.
#pragma once

#include "game/app/managers/IAnalyticsAgent.h"

#include <functional>
#include <string>

namespace Selkan::GameOps {

class IMainAppService;

// What the attribution service reports about the install.
struct AdjustAttribution {
  std::string trackerName;  // "Organic" for installs without a campaign
  std::string network;      // the network that brought the install
  std::string text;         // the whole attribution, for the log
};

// The attribution service (a user-acquisition agent).
class AdjustAnalyticsAgent : public SilentAnalyticsAgent {
 public:
  // Called with a new attribution, possibly off the main thread.
  using AttributionCallback = std::function<void(const AdjustAttribution&)>;

  AdjustAnalyticsAgent(AttributionCallback callback, std::string appToken, bool trackEnabled,
                       std::string eventNames, std::string eventTokens)
      : _callback(std::move(callback)),
        _appToken(std::move(appToken)),
        _trackEnabled(trackEnabled),
        _eventNames(std::move(eventNames)),
        _eventTokens(std::move(eventTokens)) {}
  bool IsUAAgent() const override { return true; }
  // The attribution service's callback (its SDK calls it when the attribution changes).
  const AttributionCallback& Callback() const { return _callback; }

 private:
  AttributionCallback _callback;
  std::string _appToken;
  bool _trackEnabled;
  std::string _eventNames;
  std::string _eventTokens;
};

// The analytics service of the platform.
class FirebaseAnalyticsAgent : public SilentAnalyticsAgent {
 public:
  explicit FirebaseAnalyticsAgent(IMainAppService* appService) : _appService(appService) {}
  bool IsUAAgent() const override { return false; }

 private:
  IMainAppService* _appService;
};

// The second analytics service (registered only when the build asks for it).
class FlurryAnalyticsAgent : public SilentAnalyticsAgent {
 public:
  FlurryAnalyticsAgent(std::string apiKey, int64_t sessionTimeout, bool disabled)
      : _apiKey(std::move(apiKey)), _sessionTimeout(sessionTimeout), _disabled(disabled) {}
  bool IsUAAgent() const override { return false; }
  // Whether the operating system is too old for the service.
  bool Disabled() const { return _disabled; }

 private:
  std::string _apiKey;
  int64_t _sessionTimeout;
  bool _disabled;
};

}  // namespace Selkan::GameOps
