// The base of every screen controller: one per scene, driven by the scene stack.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/app/scenes/Data.h"
#include "game/app/scenes/SceneType.h"

namespace ZZ {

class ControllerSupporter;
class SceneAnimation;

// Names the scene a controller drives.
class IController {
 public:
  virtual ~IController() = default;
  // The scene name, equal to the engine scene's name.
  virtual std::string SceneName() const = 0;
};

// A screen's behaviour. The scene stack calls, in order: OnActive (with the opener's data),
// OnFocus(true), OnShown once it is on screen, OnFocus(false/true) as it is covered and
// uncovered, and OnHidden when it leaves. Screens never load scenes themselves.
class Controller : public engine::Component, public IController {
 public:
  // Receives the opener's data (none for the first scene).
  virtual void OnActive(std::shared_ptr<Data> data);
  // The screen became (true) or stopped being (false) the top of the stack.
  virtual void OnFocus(bool isFocus);
  // The screen is fully on screen: connect handlers, subscribe to topics.
  virtual void OnShown();
  // The screen left: disconnect handlers, unsubscribe.
  virtual void OnHidden();
  // The back key reached this screen while it was on top; closes it by default.
  virtual void OnKeyBack();
  // Any screen scene (this one included) has just been loaded.
  virtual void OnAnySceneLoaded(Controller* controller);
  // Any screen (this one included) has just been activated with a command.
  virtual void OnAnySceneActivated(Controller* controller);
  // Brings the screen on: through its animation when it has one, else reports shown at once.
  virtual void Show(bool hasAnimation);
  // Takes the screen off: through its animation when it has one, else reports hidden at once.
  virtual void Hide(bool hasAnimation);
  // Puts the screen out of sight before an animated show.
  void HideBeforeShowing();

  ControllerSupporter* Supporter = nullptr;  // the scene's companion (set by the scene)
  SceneAnimation* Animation = nullptr;       // show / hide animation, or none (set by the scene)
  ZZ::SceneData SceneData;                   // the command it was last activated with
};

}  // namespace ZZ
