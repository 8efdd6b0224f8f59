/*
 * Covers the display with a black image whose opacity the clips animate, and refreshes input
 * whenever the cover goes up or down. LoadScene fades out and then hands the stored scene name to
 * the manager; the shield stays up in SCENE_LOADING until a fade-in has ended. ShieldOn and
 * ShieldOff use the same object, transparent, and act only from their matching state, so they
 * can't cut a fade short.
 */
#include "game/app/scenes/SceneTransition.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/SceneUi.h"

namespace ZZ {

void SceneTransitionEventTrigger::LateUpdate() {
  if (image != nullptr) SceneUi::SetImageColor(*image, engine::Color::Black().WithAlpha(alpha));
}

void SceneTransitionEventTrigger::OnFadedIn() {
  if (target != nullptr) target->OnFadedIn();
}

void SceneTransitionEventTrigger::OnFadedOut() {
  if (target != nullptr) target->OnFadedOut();
}

void SceneTransition::OnDestroy() {
  SceneManager::OnFrameworkObjectDestroyed(this);
}

void SceneTransition::SetActive(bool active) {
  // Set before the input refresh, because SceneManager::ActiveShield reads it.
  m_Active = active;
  GetNode()->SetActive(active);
  SceneUi::RefreshInput();
}

void SceneTransition::ShieldOn() {
  if (m_State != State::SHIELD_OFF) return;
  m_State = State::SHIELD_ON;
  SetActive(true);
  poseAt(m_FadeOutAnimName, 0.0f);
}

void SceneTransition::ShieldOff() {
  if (m_State != State::SHIELD_ON) return;
  m_State = State::SHIELD_OFF;
  SetActive(false);
}

void SceneTransition::FadeOutScene() {
  playFade(State::SHIELD_FADE_OUT, m_FadeOutAnimName, &SceneTransition::OnFadedOut);
}

void SceneTransition::FadeInScene() {
  playFade(State::SHIELD_FADE_IN, m_FadeInAnimName, &SceneTransition::OnFadedIn);
}

void SceneTransition::playFade(State state, const std::string& clip, void (SceneTransition::*onEnd)()) {
  SetActive(true);
  m_State = state;
  const float fadeTime = SceneManager::SceneFadeTime();
  engine::AnimationState* clipState = m_ShieldAnimation->State(clip);
  // The clips last one second, so a fade time of 0.5 s gives a speed of 2.
  if (fadeTime > 0.0f && clipState != nullptr) {
    // A clip already fading goes on (no flash); otherwise it starts from its beginning.
    clipState->speed = 1.0f / fadeTime;
    m_ShieldAnimation->Play(clip);
    return;
  }
  // No fade: the clip would never report its end, so end it here.
  poseAt(clip, 1.0f);
  (this->*onEnd)();
}

void SceneTransition::poseAt(const std::string& clip, float normalizedTime) {
  m_ShieldAnimation->Stop();
  if (engine::AnimationState* state = m_ShieldAnimation->State(clip)) {
    state->SetNormalizedTime(normalizedTime);
    state->Sample();
  }
}

void SceneTransition::LoadScene(const std::string& sceneName, bool clearAll) {
  m_SceneName = sceneName;
  m_ClearAll = clearAll;
  FadeOutScene();
}

void SceneTransition::OnFadedIn() {
  // The shield is off before the manager is told, so that a shown handler which opens a popup can
  // raise it again.
  m_State = State::SHIELD_OFF;
  SetActive(false);
  SceneManager::OnFadedIn(m_SceneName);
}

void SceneTransition::OnFadedOut() {
  // Set first, since the manager may run the scene's command within the call, and a state set
  // there must not be overwritten.
  m_State = State::SCENE_LOADING;
  SceneManager::OnFadedOut(m_SceneName, m_ClearAll);
}

}  // namespace ZZ
