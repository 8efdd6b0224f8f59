#include "game/app/Bootstrap.h"

#include "game/app/host/SelkanApp.h"
#include "game/app/scenes/Loading.h"
#include "game/screens/entrance/Entrance.h"
#include "game/gameplay/tutorial/Tutorial.h"
#include "game/screens/placeholders/PlaceholderScenes.h"

namespace Mosaro {

void ConfigureGame(engine::BootstrapConfig& config) {
  config.firstScene = Scenes::Entrance::kSceneName;
  config.registerScenes = [] {
    Scenes::RegisterLoadingScene();
    Scenes::RegisterEntranceScene();
    Scenes::RegisterPlaceholderScenes();
    Scenes::RegisterTutorialScene();  // replaces the placeholder "Tutorial"
  };
}

}  // namespace Mosaro
