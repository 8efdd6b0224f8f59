// The per-scene companion of a controller: registration, the four-frame show / hide, canvases,
// popup backgrounds and the scene's claim on the input dispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/app/scenes/Data.h"

namespace engine {
class Canvas;
class Node;
}  // namespace engine

namespace ZZ {

class Controller;

// Companion of one screen controller, placed next to it in the scene.
class ControllerSupporter : public engine::Component {
 public:
  // Where an animated show or hide stands.
  enum class State { IDLE = 0, SHOW = 1, HIDE = 2 };
  // Frames between asking for an animated show / hide and starting it (the screen's layout settles
  // meanwhile).
  static constexpr int32_t WAIT_ANIM_FRAME = 4;

  // Optional hooks called after every shown / hidden event with the scene name (none installed).
  static std::function<void(const std::string&)> OnTrackingShown;
  static std::function<void(const std::string&)> OnTrackingHidden;

  // A companion for a controller and the scene's canvases (the scene's builder passes them here, so
  // that they are in place when the scene reports itself loaded).
  ControllerSupporter(Controller* controller, std::vector<engine::Canvas*> canvases);

  // Reports the scene as loaded to the scene stack.
  void Awake() override;
  // Counts the frames of a pending animated show or hide.
  void Update() override;
  // Makes sure the stack forgets a controller whose scene is gone.
  void OnDestroy() override;

  // Hands the data to the controller and remembers it for the callbacks.
  void OnActive(std::shared_ptr<Data> data);
  // Shows the controller: at once without animation, four frames later with it.
  void Show(bool hasAnimation);
  // Hides the controller: at once without animation, four frames later with it.
  void Hide(bool hasAnimation);
  // Raises the shown event: the controller's OnShown, then the data's callback, then the hook.
  void OnShown();
  // Raises the hidden event: the controller's OnHidden, then the data's callback, then the hook.
  void OnHidden();
  // Orders the scene's canvases by their sorting order and renumbers them from min.
  void ResortDepth(int32_t min);
  // Gives the canvases the UI camera (remembered; the engine draws canvases without cameras).
  void AssignCameraUI(engine::Node* camera);
  // Puts a dark background behind each canvas of a popup (only the first time).
  void CreateShields();
  // Gives up the scene's claim on the input dispatcher.
  void DestroyEventSystem();
  // Switches the dispatcher on or off when this scene holds it.
  void ActiveEventSystem(bool active);
  // Takes over the dispatcher claim of another controller's scene.
  void ReplaceEventSystem(Controller* controller);

  Controller* m_Controller = nullptr;          // the scene's controller (set in the scene)
  std::vector<engine::Canvas*> m_CanvasArray;  // the scene's canvases (set in the scene)
  bool m_EventSystem = true;                   // whether this scene holds the input dispatcher
  int32_t m_FrameCounter = 0;                  // frames since the pending show / hide was asked
  bool m_CreatedShields = false;               // popup backgrounds already made
  State m_State = State::IDLE;                 // pending animated show / hide
  std::shared_ptr<Data> m_Data;                // data of the last activation
  engine::Node* m_Camera = nullptr;            // UI camera given by the stack (unused by drawing)
};

}  // namespace ZZ
