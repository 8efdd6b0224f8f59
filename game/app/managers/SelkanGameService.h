// Registers the install with the maker's game service. The request framework comes with a later
// part of the build: until then a registration sends nothing and no result is reported.
#pragma once

#include "game/app/host/HostEvent.h"

#include <string>

namespace Selkan::GameOps {

class IMainAppService;

// Owned by the host; registered at start and on every return to the foreground.
class SelkanGameService {
 public:
  // Why a registration failed.
  enum class ErrorCode { BodyEmpty = 1, PlatformNotSupport = 2, iOSMissingIDFAorIDFV = 3 };

  // The maker's user id of the install.
  HostEvent<const std::string&> OnRegisterSuccessEvent;
  // A registration skipped because a recent one is cached (with its user id).
  HostEvent<const std::string&> OnRegisterIgnoreByCache;
  // A failed registration with its code and message.
  HostEvent<int, const std::string&> OnRegisterFailedEvent;

  SelkanGameService(std::string firebaseProjectId, std::string sgsRootApi, std::string sgsUsername,
                    std::string sgsPassword, int maxRetryCount, int timeToNextRegister, IMainAppService* appService)
      : FirebaseProjectId(std::move(firebaseProjectId)),
        SGSRootAPI(std::move(sgsRootApi)),
        SGSUsername(std::move(sgsUsername)),
        SGSPassword(std::move(sgsPassword)),
        MaxRetryCount(maxRetryCount),
        TimeToNextRegister(timeToNextRegister),
        _appService(appService) {}

  // Registers the install (nothing is sent in this build).
  void RegisterUser() { ++_registerCalls; }
  // How many registrations were asked for (state dump and tests).
  int RegisterCalls() const { return _registerCalls; }

  const std::string FirebaseProjectId;
  const std::string SGSRootAPI;
  const std::string SGSUsername;
  const std::string SGSPassword;  // never logged
  const int MaxRetryCount;
  const int TimeToNextRegister;

 private:
  IMainAppService* _appService;
  int _registerCalls = 0;
};

}  // namespace Selkan::GameOps
