// The static registry of the game's own services: every screen reaches them through it. Each is
// created once per run by Init and never replaced.
#pragma once

#include "engine/core/Routine.h"

#include <memory>

namespace ZMBus {
class MessageBus;
}
class GameDataService;
class TrackingService;
namespace Profile {
class ProfileService;
}

// Services in creation order: profile, tracking, message bus, saved game (the catalogue joins
// the registry when its class is part of the build).
class GameManager {
 public:
  // The player profile and wallet.
  static Profile::ProfileService* ProfileService();
  // The tracking service.
  static ::TrackingService* TrackingService();
  // The message bus.
  static ZMBus::MessageBus* MessageBus();
  // The saved-game service (a persistent engine object).
  static ::GameDataService* GameDataService();
  // Whether Init has created the services.
  static bool IsCreated();

  // Creates the services in order (once per run; later calls only wait for nothing), then runs
  // each service's initialisation to its end in turn.
  static engine::Routine Init();

  // Drops every service (tests; the running game never calls it).
  static void ResetForTests();
};
