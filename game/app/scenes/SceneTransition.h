// The full-screen shield: fades the display between full screens and blocks input while any
// screen change runs.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class Node;
}  // namespace engine

namespace ZZ {

class SceneTransition;

// Sits on the shield's image: each frame it paints the image black with the opacity the clips
// animate, and forwards the clips' end events to the transition.
class SceneTransitionEventTrigger : public engine::Component {
 public:
  // Paints the image with the current opacity.
  void LateUpdate() override;
  // End of the "FadeIn" clip.
  void OnFadedIn();
  // End of the "FadeOut" clip.
  void OnFadedOut();

  float alpha = 0.0f;                 // shield opacity, animated by the clips
  SceneTransition* target = nullptr;  // the transition to tell about clip ends
  engine::Node* image = nullptr;      // the full-screen image node
};

// The shield's state machine (object "SceneTransition", kept across scene changes).
class SceneTransition : public engine::Component {
 public:
  // What the shield is doing.
  enum class State {
    SHIELD_OFF = 0,
    SHIELD_ON = 1,
    SHIELD_FADE_IN = 2,
    SHIELD_FADE_OUT = 3,
    SCENE_LOADING = 4
  };

  // Raises an invisible shield that blocks input (only when the shield is off).
  void ShieldOn();
  // Lowers the invisible shield (only when it is on).
  void ShieldOff();
  // Fades the display in from black.
  void FadeInScene();
  // Fades the display out to black.
  void FadeOutScene();
  // Remembers which scene to open at the end of the fade-out, then fades out.
  void LoadScene(const std::string& sceneName, bool clearAll);
  // The fade-in ended: shield off, then the scene's shown event.
  void OnFadedIn();
  // The fade-out ended: the scene is opened.
  void OnFadedOut();
  // Whether the shield object is up; setting it shows or hides the object.
  bool Active() const { return m_Active; }
  void SetActive(bool active);
  // Current state.
  State GetState() const { return m_State; }
  // Tells the manager that the shield is gone.
  void OnDestroy() override;

  engine::Animation* m_ShieldAnimation = nullptr;  // the two opacity clips (set by the resource)
  std::string m_FadeInAnimName = "FadeIn";
  std::string m_FadeOutAnimName = "FadeOut";
  std::string m_SceneName;  // scene opened at the end of the fade-out
  bool m_ClearAll = false;  // whether that opening clears the stack
  bool m_Active = false;
  State m_State = State::SHIELD_OFF;

 private:
  // Shows the shield and plays a fade clip; ends it at once when the fade time is 0.
  void playFade(State state, const std::string& clip, void (SceneTransition::*onEnd)());
  // Stops the clips and poses one at a fraction of its length.
  void poseAt(const std::string& clip, float normalizedTime);
};

}  // namespace ZZ
