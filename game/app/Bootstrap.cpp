/*
 * Gives the host the first scene's name and a callback that registers the scenes, and passes the
 * shutdown on to the game manager. Filling the config registers nothing by itself: the work is
 * done when the callback is called.
 */
#include "game/app/Bootstrap.h"

#include "game/app/host/GameManager.h"
#include "game/app/host/SelkanApp.h"
#include "game/app/scenes/Loading.h"
#include "game/gameplay/deal/PieceDealer.h"
#include "game/gameplay/session/Gameplay.h"
#include "game/gameplay/themes/ThemeListScene.h"
#include "game/gameplay/tutorial/Tutorial.h"
#include "game/monetization/config/RemoteConfigManager.h"
#include "game/screens/entrance/Entrance.h"
#include "game/screens/home/Home.h"
#include "game/screens/popups/PopupScenes.h"

namespace Mosaro {

void ConfigureGame(engine::BootstrapConfig& config) {
  config.firstScene = Scenes::Entrance::kSceneName;
  config.registerScenes = [] {
    // The deal reads "has_L_block" from the remote settings when it first sets up its pool.
    PieceDealer::SetHasLBlockSource([] {
      // The instance is looked up on each call instead of being captured, so the answer follows
      // the manager of that moment; with none, it is false.
      const Util::RemoteConfigManager* remote = Util::RemoteConfigManager::Instance();
      return remote != nullptr && remote->HasLBlock;
    });
    Scenes::RegisterLoadingScene();
    Scenes::RegisterEntranceScene();
    Scenes::RegisterThemeListScene();
    Scenes::RegisterTutorialScene();
    Scenes::RegisterHomeScene();
    Scenes::Popups::RegisterGeneralPopupScenes();
    Scenes::RegisterGameplayScene();
  };
}

void ShutdownGame() { GameManager::Shutdown(); }

}  // namespace Mosaro
