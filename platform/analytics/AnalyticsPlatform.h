// The analytics and remote-configuration platform as the host sees it: its start-up check, the
// collection switch, the log level and the user id.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::analytics {

// The answer of the platform's start-up check.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

// Log levels of the platform's own log.
enum class PlatformLogLevel { Verbose, Info, Warning, Error };

// The calls the host makes. Answers are delivered later, never from inside the call.
class IAnalyticsPlatform {
 public:
  virtual ~IAnalyticsPlatform() = default;
  // Checks that the platform's services can run; `done` gets the answer on a later frame.
  virtual void CheckDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  // Turns event collection on or off.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  // Sets the platform's own log level.
  virtual void SetLogLevel(PlatformLogLevel level) = 0;
  // Sets the user id that analytics and crash reports carry.
  virtual void SetUserId(const std::string& userId) = 0;
};

// The platform of this build: no analytics service is reachable from here, so it only answers the
// start-up check (on the next drain of its delivery) and remembers what it was told.
class LocalAnalyticsPlatform : public IAnalyticsPlatform {
 public:
  // How an answer is delivered: a function that runs it later (the main-thread queue by default).
  using Delivery = std::function<void(std::function<void()>)>;

  // A platform that answers `answer` through `deliver`; no answer at all when `answer` is empty.
  explicit LocalAnalyticsPlatform(std::optional<DependencyStatus> answer = DependencyStatus::Available,
                                  Delivery deliver = {});

  void CheckDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
  void SetLogLevel(PlatformLogLevel level) override { _logLevel = level; }
  void SetUserId(const std::string& userId) override { _userId = userId; }

  // What the platform was told (tests and the state dump).
  bool CollectionEnabled() const { return _collectionEnabled; }
  PlatformLogLevel LogLevel() const { return _logLevel; }
  const std::string& UserId() const { return _userId; }

 private:
  std::optional<DependencyStatus> _answer;
  Delivery _deliver;
  bool _collectionEnabled = false;
  PlatformLogLevel _logLevel = PlatformLogLevel::Info;
  std::string _userId;
};

// The platform of this run (a LocalAnalyticsPlatform answering "available" until one is installed).
IAnalyticsPlatform& DefaultPlatform();
// Installs the platform of this run; nullptr goes back to the built-in one.
void SetDefaultPlatform(IAnalyticsPlatform* platform);

}  // namespace platform::analytics
