/*
 * Passes events, user properties and purchases straight to the agents in the list, and filters by
 * the user-acquisition flag only for events. Nothing is queued, so an agent added late misses what
 * was sent before it. Separately, both start methods lead to one coroutine that waits for the
 * platform and then raises the report event. Its stored handle turns away a second start while one
 * is waiting, and lets the destructor stop it.
 */
#include "game/app/managers/AnalyticsManager.h"

#include "game/app/host/IMainAppService.h"

namespace Selkan::GameOps {

AnalyticsManager::AnalyticsManager(int64_t durationSessionTimeout, IMainAppService* appService)
    : _durationSessionTimeout(durationSessionTimeout), _appService(appService) {}

AnalyticsManager::~AnalyticsManager() {
  // A waiting report would resume into members of a destroyed manager, so it is stopped first; the
  // app service must therefore still exist here.
  if (_appService != nullptr && _reportUserPropertiesCoroutine) _appService->StopCoroutine(_reportUserPropertiesCoroutine);
}

void AnalyticsManager::AddAgent(std::unique_ptr<IAnalyticsAgent> agent) {
  // Dropping a null agent here lets the fan-out loops call through each pointer without a check.
  if (agent) _analyticsAgents.push_back(std::move(agent));
}

void AnalyticsManager::Start() { startReport(); }

void AnalyticsManager::ForceStartReportUserProperties() { startReport(); }

void AnalyticsManager::startReport() {
  if (_reportUserPropertiesCoroutine || _appService == nullptr) return;
  _reportUserPropertiesCoroutine = _appService->StartCoroutine(reportUserProperties());
}

engine::Routine AnalyticsManager::reportUserProperties() {
  // The properties themselves go to the analytics service, which this build does not reach yet;
  // the report still ends once the platform is ready, which is what starts the first fetch.
  IMainAppService* app = _appService;
  co_await engine::WaitUntil{[&] { return app->IsFirebaseReady(); }};
  // Cleared before the event is raised, so a handler that asks for another report gets past the
  // check in startReport.
  _reportUserPropertiesCoroutine = {};
  OnRequiredUserPropertiesReported.Invoke();
}

void AnalyticsManager::TrackEvent(const std::string& eventName, bool allAgents) {
  for (auto& agent : _analyticsAgents) {
    // With one attribution agent and one ordinary agent, false reaches only the ordinary one and
    // true reaches both.
    if (allAgents || !agent->IsUAAgent()) agent->LogEvent(eventName);
  }
}

void AnalyticsManager::TrackEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters,
                                                bool allAgents) {
  for (auto& agent : _analyticsAgents) {
    if (allAgents || !agent->IsUAAgent()) agent->LogEventWithParameters(eventName, parameters);
  }
}

void AnalyticsManager::TrackUAEvent(const std::string& eventName) {
  for (auto& agent : _analyticsAgents) {
    if (agent->IsUAAgent()) agent->LogEvent(eventName);
  }
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
  for (auto& agent : _analyticsAgents) agent->SetUserProperty(name, value);
}

void AnalyticsManager::LogRevenue(const std::string& productId, float revenue, const std::string& currency,
                                  const std::string& transactionId) {
  for (auto& agent : _analyticsAgents) agent->LogRevenue(productId, revenue, currency, transactionId);
}

void AnalyticsManager::LogBusinessEvent(const std::string& productName, const std::string& productId,
                                        const std::string& transactionId, int32_t quantity, double price,
                                        const std::string& currency, double value, const std::string& promoCode,
                                        const std::string& sourceScreen) {
  for (auto& agent : _analyticsAgents) {
    agent->LogBusinessEvent(productName, productId, transactionId, quantity, price, currency, value, promoCode,
                            sourceScreen);
  }
}

// Kept in the manager only; no agent is told, and a later call replaces the value.
void AnalyticsManager::TrackMediaSource(const std::string& mediaSource) { _mediaSource = mediaSource; }

}  // namespace Selkan::GameOps
