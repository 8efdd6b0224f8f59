// The scene stack's per-frame companion: polls the back key, carries the audio listener and runs
// delayed scene unloads.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace ZZ {

// Lives on the object "SceneManagerSupporter", kept across scene changes.
class SceneManagerSupporter : public engine::Component {
 public:
  // Hands the back key to the top screen when nothing blocks it.
  void Update() override;
  // Tells the manager that its supporter is gone.
  void OnDestroy() override;
  // Adds or removes the audio listener (adding twice keeps one).
  void SetAudioListener(bool present);
  // Whether the audio listener is present.
  bool HasAudioListener() const { return audioListener_; }
  // Unloads a closed scene after a delay in real time, unless the name is in use again by then.
  void UnloadLater(const std::string& sceneName, engine::Scene* scene, float seconds);

 private:
  bool audioListener_ = false;
};

}  // namespace ZZ
