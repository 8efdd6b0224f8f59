/*
 * Describes the screen stack for the engine's dump. The registered callback reads the manager's
 * live stack each time it is called, so it keeps no controller pointers between dumps.
 */
#include "game/app/scenes/SceneStackDump.h"

#include "engine/host/DumpRegistry.h"
#include "game/app/scenes/Controller.h"
#include "game/app/scenes/SceneManager.h"

namespace ZZ {

std::string_view SceneTypeName(ZZ::SceneType type) {
  switch (type) {
    case ZZ::SceneType::DEFAULT:
      return "DEFAULT";
    case ZZ::SceneType::SCENE:
      return "SCENE";
    case ZZ::SceneType::SCENE_CLEAR_ALL:
      return "SCENE_CLEAR_ALL";
    case ZZ::SceneType::POPUP:
      return "POPUP";
    case ZZ::SceneType::VIEW:
      return "VIEW";
    case ZZ::SceneType::VIEW_FULL_SCREEN:
      return "VIEW_FULL_SCREEN";
    case ZZ::SceneType::LOADING:
      return "LOADING";
    case ZZ::SceneType::TAB:
      return "TAB";
  }
  // The switch has no default, so a compiler can warn when a new type lacks a case; only a value
  // outside the listed ones gets here.
  return "UNKNOWN";
}

void RegisterSceneStackDump() {
  engine::DumpRegistry::SetSceneStackProvider([] {
    engine::SceneStackDescription description;
    for (const Controller* controller : SceneManager::Stack()) {
      description.scenes.push_back(
          {controller->SceneName(), std::string(SceneTypeName(controller->SceneData.SceneType))});
    }
    description.current = SceneManager::CurrentSceneName();
    return description;
  });
}

}  // namespace ZZ
