#include "game/app/scenes/SceneTransition.h"

#include "engine/scene/Node.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/SceneUi.h"
#include "game/app/scenes/ShieldFader.h"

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
  m_Active = active;
  GetNode()->SetActive(active);
  SceneUi::RefreshInput();
}

void SceneTransition::ShieldOn() {
  if (m_State != State::SHIELD_OFF) return;
  m_State = State::SHIELD_ON;
  SetActive(true);
  m_ShieldAnimation->Stop();
  m_ShieldAnimation->Sample(m_FadeOutAnimName, 0.0f);
}

void SceneTransition::ShieldOff() {
  if (m_State != State::SHIELD_ON) return;
  m_State = State::SHIELD_OFF;
  SetActive(false);
}

void SceneTransition::FadeOutScene() {
  SetActive(true);
  m_State = State::SHIELD_FADE_OUT;
  const float fadeTime = SceneManager::SceneFadeTime();
  if (fadeTime <= 0.0f) {
    // No fade: the clip would never report its end, so end it here.
    m_ShieldAnimation->Stop();
    m_ShieldAnimation->Sample(m_FadeOutAnimName, 1.0f);
    OnFadedOut();
    return;
  }
  m_ShieldAnimation->Play(m_FadeOutAnimName, 1.0f / fadeTime);
}

void SceneTransition::FadeInScene() {
  SetActive(true);
  m_State = State::SHIELD_FADE_IN;
  const float fadeTime = SceneManager::SceneFadeTime();
  if (fadeTime <= 0.0f) {
    m_ShieldAnimation->Stop();
    m_ShieldAnimation->Sample(m_FadeInAnimName, 1.0f);
    OnFadedIn();
    return;
  }
  m_ShieldAnimation->Play(m_FadeInAnimName, 1.0f / fadeTime);
}

void SceneTransition::LoadScene(const std::string& sceneName, bool clearAll) {
  m_SceneName = sceneName;
  m_ClearAll = clearAll;
  FadeOutScene();
}

void SceneTransition::OnFadedIn() {
  m_State = State::SHIELD_OFF;
  SetActive(false);
  SceneManager::OnFadedIn(m_SceneName);
}

void SceneTransition::OnFadedOut() {
  m_State = State::SCENE_LOADING;
  SceneManager::OnFadedOut(m_SceneName, m_ClearAll);
}

}  // namespace ZZ
