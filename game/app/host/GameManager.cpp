#include "game/app/host/GameManager.h"

#include "game/app/bus/MessageBus.h"
#include "game/app/managers/TrackingService.h"
#include "game/app/profile/ProfileService.h"
#include "game/gameplay/savegame/GameDataService.h"

namespace {

// The registry's storage; the saved-game service is an engine object that owns itself.
struct Registry {
  std::unique_ptr<Profile::ProfileService> profile;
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

Profile::ProfileService* GameManager::ProfileService() { return registry().profile.get(); }
::TrackingService* GameManager::TrackingService() { return registry().tracking.get(); }
ZMBus::MessageBus* GameManager::MessageBus() { return registry().bus.get(); }
::GameDataService* GameManager::GameDataService() { return registry().gameData; }
bool GameManager::IsCreated() { return registry().created; }

engine::Routine GameManager::Init() {
  Registry& r = registry();
  if (r.created) co_return;
  r.created = true;
  // The bus is made before the profile's constructor needs it; the registry order is unchanged.
  r.bus = std::make_unique<ZMBus::MessageBus>();
  r.profile = std::make_unique<Profile::ProfileService>(r.bus.get());
  r.tracking = std::make_unique<::TrackingService>();
  r.gameData = ::GameDataService::CreateIns();
  co_await r.profile->Init();
  co_await r.tracking->Init();
}

void GameManager::ResetForTests() {
  Registry& r = registry();
  r.tracking.reset();
  r.profile.reset();
  r.bus.reset();
  r.gameData = nullptr;
  r.created = false;
}
