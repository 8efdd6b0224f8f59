// One analytics or attribution service behind the analytics manager.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Selkan::GameOps {

// One event parameter: a text, an integer or a floating-point number.
using AnalyticsValue = std::variant<std::string, int64_t, double>;
// The parameters of an event by name.
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

// The operations every agent offers; an agent does nothing for the ones its service lacks.
class IAnalyticsAgent {
 public:
  virtual ~IAnalyticsAgent() = default;
  // True for user-acquisition (attribution) agents.
  virtual bool IsUAAgent() const = 0;
  virtual void LogSceneName(const std::string& sceneName, const std::string& sceneClass) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
  virtual void LogShowBannerAd() = 0;
  virtual void LogShowInterstitialAd() = 0;
  virtual void LogBannerAdClicked(const std::string& adUnitId, const std::string& adNetwork) = 0;
  virtual void LogInterstitialAdClicked(const std::string& adUnitId, const std::string& adNetwork) = 0;
  virtual void LogCompleteRewardedAd(const std::string& adUnitId, const std::string& adNetwork) = 0;
  virtual void LogRevenue(const std::string& productId, float revenue, const std::string& currency,
                          const std::string& transactionId) = 0;
  virtual void LogBusinessEvent(const std::string& productName, const std::string& productId,
                                const std::string& transactionId, int32_t quantity, double price,
                                const std::string& currency, double value, const std::string& promoCode,
                                const std::string& sourceScreen) = 0;
};

// An agent whose service is not part of this build yet: every operation does nothing.
class SilentAnalyticsAgent : public IAnalyticsAgent {
 public:
  void LogSceneName(const std::string&, const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void LogEvent(const std::string&) override {}
  void LogEventWithParameters(const std::string&, const AnalyticsParameters&) override {}
  void LogShowBannerAd() override {}
  void LogShowInterstitialAd() override {}
  void LogBannerAdClicked(const std::string&, const std::string&) override {}
  void LogInterstitialAdClicked(const std::string&, const std::string&) override {}
  void LogCompleteRewardedAd(const std::string&, const std::string&) override {}
  void LogRevenue(const std::string&, float, const std::string&, const std::string&) override {}
  void LogBusinessEvent(const std::string&, const std::string&, const std::string&, int32_t, double,
                        const std::string&, double, const std::string&, const std::string&) override {}
};

}  // namespace Selkan::GameOps
