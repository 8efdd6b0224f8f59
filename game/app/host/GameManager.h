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
namespace Data {
class DataService;
}

// Services in creation order: message bus (the profile's constructor needs it), profile, tracking,
// catalogue, saved game.
class GameManager {
 public:
  // The player profile and wallet.
  static Profile::ProfileService* ProfileService();
  // The tracking service.
  static ::TrackingService* TrackingService();
  // The data catalogue (packages, themes, shop configuration, tournament looks).
  static Data::DataService* DataService();
  // The message bus.
  static ZMBus::MessageBus* MessageBus();
  // The saved-game service (a persistent engine object).
  static ::GameDataService* GameDataService();
  // Whether Init has created the services.
  static bool IsCreated();

  // Creates the services in order (once per run; later calls only wait for nothing), then runs
  // each service's initialisation to its end in turn.
  static engine::Routine Init();

  // Ends the services at the end of the run, while the process can still write files: the profile
  // writes what it has not saved yet. (Left to static destruction, that write would run after the
  // cipher library has been torn down.)
  static void Shutdown();
  // Drops every service (tests).
  static void ResetForTests() { Shutdown(); }
};
