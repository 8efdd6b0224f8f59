#include "game/app/Bootstrap.h"

#include "game/app/host/SelkanApp.h"
#include "game/app/scenes/Loading.h"
#include "game/screens/entrance/Entrance.h"
#include "game/gameplay/session/Gameplay.h"
#include "game/screens/placeholders/PlaceholderScenes.h"

namespace Mosaro {

void ConfigureGame(engine::BootstrapConfig& config) {
  config.firstScene = Scenes::Entrance::kSceneName;
  config.registerScenes = [] {
    Scenes::RegisterLoadingScene();
    Scenes::RegisterEntranceScene();
    Scenes::RegisterPlaceholderScenes();
    // The real game screen takes the name of its placeholder.
    Scenes::RegisterGameplayScene();
  };
}

}  // namespace Mosaro
