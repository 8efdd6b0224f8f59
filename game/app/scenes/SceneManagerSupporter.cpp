#include "game/app/scenes/SceneManagerSupporter.h"

#include "engine/scene/Scene.h"
#include "game/app/audio/AudioPlayer.h"
#include "game/app/scenes/Controller.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/SceneUi.h"

namespace ZZ {
namespace {

// Waits, then unloads the scene when it is still the one that was closed and nobody has asked for
// its name again (a new copy may be loading, or the old one registered anew).
engine::Routine UnloadAfter(std::string sceneName, engine::Scene* scene, float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  if (SceneManager::Find(sceneName) != nullptr || SceneManager::HasCommand(sceneName)) co_return;
  if (engine::SceneSystem::Get(sceneName) != scene) co_return;
  engine::SceneSystem::UnloadAsync(sceneName);
}

}  // namespace

void SceneManagerSupporter::Update() {
  if (!SceneUi::BackKeyPressedThisFrame() || SceneManager::ActiveShield()) return;
  if (Controller* top = SceneManager::Top()) top->OnKeyBack();
}

void SceneManagerSupporter::OnDestroy() {
  SceneManager::OnFrameworkObjectDestroyed(this);
}

void SceneManagerSupporter::SetAudioListener(bool present) {
  audioListener_ = present;
  AudioPlayer::SetListenerPresent(present);
}

void SceneManagerSupporter::UnloadLater(const std::string& sceneName, engine::Scene* scene, float seconds) {
  StartRoutine(UnloadAfter(sceneName, scene, seconds));
}

}  // namespace ZZ
