#include "game/app/host/GameManager.h"

#include "engine/host/DumpRegistry.h"
#include "game/app/bus/MessageBus.h"
#include "game/app/catalog/DataService.h"
#include "game/app/managers/TrackingService.h"
#include "game/app/profile/ProfileService.h"
#include "game/gameplay/savegame/GameDataService.h"

namespace {

// The registry's storage; the saved-game service is an engine object that owns itself.
struct Registry {
  std::unique_ptr<Profile::ProfileService> profile;
  std::unique_ptr<::TrackingService> tracking;
  std::unique_ptr<Data::DataService> data;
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
Data::DataService* GameManager::DataService() { return registry().data.get(); }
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
  // Headless state dumps show the profile record as it is stored.
  engine::DumpRegistry::Register("profile", [] {
    const Profile::ProfileService* profile = registry().profile.get();
    return profile != nullptr ? profile->ToDumpJson() : nlohmann::json();
  });
  r.tracking = std::make_unique<::TrackingService>();
  r.data = std::make_unique<Data::DataService>();
  r.gameData = ::GameDataService::CreateIns();
  // The wallet prices and classifies themes through the catalogue.
  r.profile->SetThemeLookup([](std::string_view themeId) -> std::optional<Profile::ThemeFacts> {
    Data::DataService* catalogue = registry().data.get();
    const Data::Theme* theme = catalogue != nullptr ? catalogue->GetThemeById(std::string(themeId)) : nullptr;
    if (theme == nullptr) return std::nullopt;
    return Profile::ThemeFacts{theme->Id, theme->CoinValue, theme->Background.Type};
  });
  co_await r.data->Init();
  co_await r.profile->Init();
  co_await r.tracking->Init();
}

void GameManager::Shutdown() {
  Registry& r = registry();
  engine::DumpRegistry::Unregister("profile");
  r.tracking.reset();
  r.profile.reset();
  r.data.reset();
  r.bus.reset();
  r.gameData = nullptr;
  r.created = false;
}
