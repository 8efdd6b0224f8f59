// The analytics front: fans events out to its agents and reports the install's user properties.
// The counters, sessions and advert events come with a later part of the build; this holds the
// agent list, the fan-out and the user-property report's signal that unblocks the first fetch.
#pragma once

#include "engine/core/Routine.h"
#include "game/app/host/HostEvent.h"
#include "game/app/managers/IAnalyticsAgent.h"

#include <memory>
#include <string>
#include <vector>

namespace Selkan::GameOps {

class IMainAppService;

// Created by the host while it initialises.
class AnalyticsManager {
 public:
  // Raised each time the user-property report ends.
  HostEvent<> OnRequiredUserPropertiesReported;

  AnalyticsManager(int64_t durationSessionTimeout, IMainAppService* appService);
  ~AnalyticsManager();
  AnalyticsManager(const AnalyticsManager&) = delete;
  AnalyticsManager& operator=(const AnalyticsManager&) = delete;

  // Appends an agent; events go to agents in the order they were added.
  void AddAgent(std::unique_ptr<IAnalyticsAgent> agent);
  // The agents in order.
  const std::vector<std::unique_ptr<IAnalyticsAgent>>& Agents() const { return _analyticsAgents; }

  // Called once the ads SDK is up: the session and the user-property report.
  void Start();
  // Called by the entrance as soon as the platform is ready: starts the user-property report.
  void ForceStartReportUserProperties();

  // Every agent when allAgents, otherwise only the agents that are not user-acquisition agents.
  void TrackEvent(const std::string& eventName, bool allAgents);
  void TrackEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters, bool allAgents);
  // Only the user-acquisition agents.
  void TrackUAEvent(const std::string& eventName);
  // Every agent, in list order.
  void SetUserProperty(const std::string& name, const std::string& value);
  void LogRevenue(const std::string& productId, float revenue, const std::string& currency,
                  const std::string& transactionId);
  void LogBusinessEvent(const std::string& productName, const std::string& productId,
                        const std::string& transactionId, int32_t quantity, double price, const std::string& currency,
                        double value, const std::string& promoCode, const std::string& sourceScreen);
  // The install's media source from the attribution service (stored with its later part).
  void TrackMediaSource(const std::string& mediaSource);
  // The last media source reported.
  const std::string& MediaSource() const { return _mediaSource; }

 private:
  engine::Routine reportUserProperties();
  void startReport();

  int64_t _durationSessionTimeout;
  IMainAppService* _appService;
  std::vector<std::unique_ptr<IAnalyticsAgent>> _analyticsAgents;
  engine::RoutineHandle _reportUserPropertiesCoroutine;
  std::string _mediaSource;
};

}  // namespace Selkan::GameOps
