// What the framework's managers ask of the application host: running routines for as long as the
// host lives, and the application's state.
#pragma once

#include "engine/core/Routine.h"
#include "game/app/host/HostEvent.h"
#include "game/monetization/config/RemoteConfigsHost.h"

#include <string>

namespace Selkan::GameOps {

// Raised with the new paused state.
using AppPaused = HostEvent<bool>;
// Raised with whether the application now runs slowly.
using AppPerfChanged = HostEvent<bool>;
// Raised when the application quits.
using AppQuit = HostEvent<>;

// Implemented by the host; the managers keep a pointer to it.
class IMainAppService : public IRemoteConfigsHost {
 public:
  // Starts a routine on the host object, so it runs as long as the host lives.
  virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
  // A per-frame step run as a host routine (the remote-configuration driver's loop).
  void StartCoroutine(std::function<void()> step) override = 0;
  // Stops a routine started through StartCoroutine.
  virtual void StopCoroutine(engine::RoutineHandle handle) = 0;
  // Whether the application is in the background or has lost focus.
  virtual bool IsAppPaused() const = 0;
  // Whether video adverts should play muted.
  virtual bool ShouldMuteVideoAd() = 0;
  // Whether the analytics platform finished its start-up check with its services available.
  bool IsFirebaseReady() const override = 0;
  // The social-network application id of the build.
  virtual const std::string& FBAppId() const = 0;
  // Tells the game whether a full-screen advert has taken the player's input.
  virtual void SetAppInputActive(bool active) = 0;
  // Handlers of the paused state.
  virtual AppPaused::Id SubscribeAppPause(AppPaused::Handler handler) = 0;
  virtual void UnSubscribeAppPause(AppPaused::Id id) = 0;
  // Handlers of quitting.
  virtual AppQuit::Id SubscribeAppQuit(AppQuit::Handler handler) = 0;
  virtual void UnSubscribeAppQuit(AppQuit::Id id) = 0;
  // Handlers of the low-performance state.
  virtual AppPerfChanged::Id SubscribeAppPerfChanged(AppPerfChanged::Handler handler) = 0;
  virtual void UnSubscribeAppPerfChanged(AppPerfChanged::Id id) = 0;
  // Applies the active remote values to the ad manager and tells the game they changed.
  void ShouldApplyFetchedConfigs() override = 0;
};

}  // namespace Selkan::GameOps
