// The scene stack: opens, covers, uncovers and closes every screen of the game by scene name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/app/scenes/Data.h"
#include "game/app/scenes/SceneType.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace ZZ {

class Controller;
class SceneTransition;
class SceneManagerSupporter;

// Keeps the screens in a stack: full screens replace what is below, views and popups cover it.
// Changes that need a load or a fade are applied on later frames; a full-screen shield fades the
// display between screens and blocks input while a change runs. The loading overlay and the tab
// bar are fixed controllers outside the stack. Created on first use.
class SceneManager {
 public:
  SceneManager() = delete;

  // --- opening and closing ---
  // Opens a full screen. clearAll unloads every other screen; without it, opening the current
  // screen closes what covers it instead of reloading.
  static void Scene(const std::string& sceneName, bool clearAll = false,
                    std::shared_ptr<Data> data = nullptr);
  // Opens a view over the stack (depth 10 x stack size); fullScreen hides the screen below.
  static void View(const std::string& sceneName, bool fullScreen = false, bool hasAnimation = true,
                   std::shared_ptr<Data> data = nullptr);
  // Opens a popup with a dark background over the stack (depth 10 x stack size + 60).
  static void Popup(const std::string& sceneName, bool hasAnimation = true,
                    std::shared_ptr<Data> data = nullptr);
  // Closes the top of the stack; forceClear also unloads its scene. Returns the closed controller,
  // or none when fewer than two controllers are on the stack.
  static Controller* Close(bool hasAnimation = true, bool forceClear = false);
  // Closes everything above the bottom of the stack.
  static void BackToScene(bool hasAnimation = true);
  // Reloads the current screen with clear-all, when there is one.
  static void Reset(std::shared_ptr<Data> data = nullptr);
  // The top controller, or none.
  static Controller* Top();
  // The name of the full screen in charge (empty before the first one).
  static std::string CurrentSceneName();

  // --- fixed controllers ---
  // Sets the wanted visibility of the loading overlay (applied when it arrives) and returns its
  // controller, or none while it is not loaded.
  static Controller* Loading(bool active);
  // The same for the tab bar.
  static Controller* Tab(bool active);
  // Names the loading overlay's scene and loads it (once).
  static void LoadingSceneName(const std::string& sceneName);
  // Names the tab bar's scene and loads it (once).
  static void TabSceneName(const std::string& sceneName);

  // --- settings ---
  // Colour of popup backgrounds.
  static engine::Color ShieldColor();
  static void SetShieldColor(engine::Color color);
  // Seconds of a screen's show / hide slide (read by the screen animations).
  static float SceneAnimationTime();
  static void SetSceneAnimationTime(float seconds);
  // Seconds of each half of the fade between full screens.
  static float SceneFadeTime();
  static void SetSceneFadeTime(float seconds);
  // Text put before every scene name that is not in the ignore list.
  static const std::string& ScenePrefix();
  static void SetScenePrefix(const std::string& prefix);
  // Names that never get the prefix.
  static void SetIgnorePrefixScenes(const std::vector<std::string>& names);
  // The camera of the screens' canvases; none is ignored.
  static void SetCameraUI(engine::Node* camera);
  // Adds (idempotent) or removes the audio listener on the supporter object.
  static void AddAudioListener();
  static void RemoveAudioListener();
  // Whether the audio listener is present (sounds are heard only then).
  static bool HasAudioListener();

  // True while a fade or shield runs or the loading overlay is wanted (input is blocked then).
  static bool ActiveShield();

  // --- called by the framework itself ---
  // A screen scene has been created (by its ControllerSupporter).
  static void OnLoaded(Controller* controller);
  // A screen finished showing / hiding (by Controller and SceneAnimation).
  static void OnShown(Controller* controller);
  static void OnHidden(Controller* controller);
  // The shield finished fading in / out (by SceneTransition).
  static void OnFadedIn(const std::string& sceneName);
  static void OnFadedOut(const std::string& sceneName, bool clearAll);

  // --- ours: inspection, teardown ---
  // The stack, bottom first.
  static const std::vector<Controller*>& Stack();
  // Whether a command waits for a scene name.
  static bool HasCommand(const std::string& sceneName);
  // The registered controller of a loaded screen scene, or none.
  static Controller* Find(const std::string& sceneName);
  // The shield object's component (creates the manager when needed).
  static SceneTransition* Transition();
  // The fixed loading overlay controller, or none before it arrived.
  static Controller* LoadingController();
  // Drops a controller from every list (its scene is being destroyed).
  static void Forget(Controller* controller);
  // Destroys the manager's objects and state (host shutdown, tests); the next use creates it anew.
  static void Shutdown();
  // The shield or supporter object is being destroyed: the manager forgets everything.
  static void OnFrameworkObjectDestroyed(const engine::Component* object);
};

}  // namespace ZZ
