// The loading overlay: a fixed controller outside the stack, shown while something slow runs.
#pragma once

#include "game/app/scenes/Controller.h"

namespace engine {
class Node;
}

namespace Scenes {

// Which face the overlay shows.
enum class LoadingType {
  Preloading = 0,  // full splash while an opening advert is prepared; never times out
  Loading = 1,     // dimmed screen with a spinner while a purchase or online query runs
};

// Controller of the scene "Loading". Take it from ZZ::SceneManager::Loading(true), then set the
// type and, for Loading, a time-out after which it hides itself.
class Loading : public ZZ::Controller {
 public:
  // The scene's name.
  static constexpr const char* kSceneName = "Loading";

  std::string SceneName() const override { return kSceneName; }
  // Shown: the time-out is disarmed and the face of the type is shown.
  void OnEnable() override;
  // Counts the armed time-out down on real frame time.
  void Update() override;
  // Remembers, when the game is paused during a timed load, to skip the advert at the next return.
  void OnApplicationPause(bool paused) override;

  // Sets the type and shows its face.
  void SetType(LoadingType type);
  // Arms the time-out with a number of seconds.
  void SetTimeOutForLoading(float seconds);
  // The current type.
  LoadingType Type() const { return _type; }
  // Seconds left on the time-out, and whether it is armed.
  float TimeOut() const { return _timeOut; }
  bool IsTimeOutArmed() const { return _needHideLoadingWhenTimeOut; }

  engine::Node* _loading = nullptr;     // the spinner face (set by the scene)
  engine::Node* _preloading = nullptr;  // the splash face (set by the scene)

 private:
  void refresh();

  LoadingType _type = LoadingType::Loading;
  float _timeOut = 0.0f;
  bool _needHideLoadingWhenTimeOut = false;
};

// Registers the builder of the scene "Loading" with the engine.
void RegisterLoadingScene();

}  // namespace Scenes
