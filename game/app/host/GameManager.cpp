#include "game/app/host/GameManager.h"

#include "game/app/bus/MessageBus.h"
#include "game/app/managers/TrackingService.h"
#include "game/gameplay/savegame/GameDataService.h"

namespace {

// The registry's storage; the saved-game service is an engine object that owns itself.
struct Registry {
  std::unique_ptr<::TrackingService> tracking;
  std::unique_ptr<ZMBus::MessageBus> bus;
  ::GameDataService* gameData = nullptr;
  bool created = false;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

::TrackingService* GameManager::TrackingService() { return registry().tracking.get(); }
ZMBus::MessageBus* GameManager::MessageBus() { return registry().bus.get(); }
::GameDataService* GameManager::GameDataService() { return registry().gameData; }
bool GameManager::IsCreated() { return registry().created; }

engine::Routine GameManager::Init() {
  Registry& r = registry();
  if (r.created) co_return;
  r.created = true;
  r.tracking = std::make_unique<::TrackingService>();
  r.bus = std::make_unique<ZMBus::MessageBus>();
  r.gameData = ::GameDataService::CreateIns();
  co_await r.tracking->Init();
}

void GameManager::ResetForTests() {
  Registry& r = registry();
  r.tracking.reset();
  r.bus.reset();
  r.gameData = nullptr;
  r.created = false;
}
