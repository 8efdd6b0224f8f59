#include "game/app/Bootstrap.h"

#include "game/app/host/SelkanApp.h"
#include "game/app/scenes/Loading.h"
#include "game/screens/entrance/Entrance.h"
#include "game/screens/home/Home.h"
#include "game/screens/popups/PopupScenes.h"
#include "game/screens/placeholders/PlaceholderScenes.h"

namespace Mosaro {

void ConfigureGame(engine::BootstrapConfig& config) {
  config.firstScene = Scenes::Entrance::kSceneName;
  config.registerScenes = [] {
    Scenes::RegisterLoadingScene();
    Scenes::RegisterEntranceScene();
    Scenes::RegisterPlaceholderScenes();
    Scenes::RegisterHomeScene();
    Scenes::Popups::RegisterGeneralPopupScenes();
  };
}

}  // namespace Mosaro
