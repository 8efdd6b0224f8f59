// The start-up: the game's services, the host, the remote settings and the ads SDK in a fixed
// order, then the first real screen. Two routines run side by side: initGame does the work and
// waitForInit, watching for its end, opens the screen and starts the remaining services.
#pragma once

#include "engine/core/Routine.h"
#include "game/screens/entrance/PollCounter.h"
#include "game/screens/entrance/StartupServices.h"

namespace Scenes {

// Stored-setting key of a purchase whose reward was not credited yet.
inline constexpr const char* kUnclaimIapPackageKey = "pf_unclaim_iap_package";

// Credits a purchase interrupted between payment and reward: the marker is cleared and saved
// first, so a crash during the credit can never credit it twice. Returns whether it credited.
bool recoverUnclaimedPurchase(StartupServices& services);

// The two routines of the entrance and the state they share.
class StartupSequence {
 public:
  // Wait limit for the analytics platform's readiness, in polls of 0.1 s (about 10 s).
  static constexpr float kFirebaseReadyLimit = 10.0f;
  // Wait limit for the first remote fetch (41 polls).
  static constexpr float kFirstFetchLimit = 4.0f;
  // Wait limit for the ads SDK (31 polls).
  static constexpr float kAdsSdkLimit = 3.0f;

  explicit StartupSequence(StartupServices& services) : _services(services) {}

  // Services, host, remote settings and ads SDK; sets IsInitFinish at its end.
  engine::Routine initGame();
  // Checks once per frame for the end of initGame, then opens the first screen.
  engine::Routine waitForInit();

  // Whether initGame has finished.
  bool IsInitFinish() const { return _isInitFinish; }
  // Whether the first screen was asked for (once per run).
  bool FirstScreenRequested() const { return _firstScreenRequested; }

 private:
  void finishStartup();

  StartupServices& _services;
  bool _isInitFinish = false;
  bool _firstScreenRequested = false;
};

}  // namespace Scenes
