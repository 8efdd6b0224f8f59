// The parts of the profile that need the running engine: its persistent saver and start-up routine.
#include "engine/core/Routine.h"
#include "engine/storage/Application.h"
#include "game/app/profile/ProfileService.h"
#include "game/gameplay/GameConstants.h"
#include "game/gameplay/savegame/DelaySaver.h"

namespace Profile {

ProfileService::ProfileService(ZMBus::MessageBus* bus)
    : ProfileService(
          engine::Application::PersistentDataPath().string() + std::string(GameConstants::FilePaths::Profile),
          bus, DelaySaver::Create(std::string(SaverName), nullptr)->Queue()) {}

engine::Routine ProfileService::Init() {
  _profile = _store.Get();
  co_await engine::WaitForSeconds{0.1f};
  co_await engine::WaitForEndOfFrame{};
}

}  // namespace Profile
