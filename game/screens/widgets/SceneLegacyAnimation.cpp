/*
 * Plays a clip by setting its time and sampling its pose each frame from the real clock. Awake
 * sets the clip speeds; Show and Hide go through play, which starts a clip or jumps to its end,
 * and Update advances it. The final pose and the report fall in two separate Updates, linked by
 * m_IsEndAnim, and report turns the clip's name back into OnShown or OnHidden.
 */
#include "game/screens/widgets/SceneLegacyAnimation.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/app/scenes/SceneManager.h"

namespace ZZ {
namespace {

// Real time in whole microseconds, so that frame times add up exactly.
int64_t realMicros() {
  return std::llround(engine::Time::RealtimeSinceStartup() * 1e6);
}

}  // namespace

engine::Animation* SceneLegacyAnimation::animation() {
  if (m_Animation == nullptr) {
    m_Animation = GetNode()->GetComponent<engine::Animation>();
    // The engine would advance the clips itself on scaled time; here they are posed by hand.
    if (m_Animation != nullptr) m_Animation->SetEnabled(false);
  }
  return m_Animation;
}

void SceneLegacyAnimation::Awake() {
  const float seconds = SceneManager::SceneAnimationTime();
  engine::Animation* clips = animation();
  if (seconds <= 0.0f || clips == nullptr) return;
  for (const std::string& name : {m_ShowAnimName, m_HideAnimName}) {
    // A 0.6 second clip that must last 0.3 seconds gets speed 2.
    if (engine::AnimationState* state = clips->State(name)) state->speed = state->Length() / seconds;
  }
}

void SceneLegacyAnimation::OnEnable() {
  m_LastFrameMicros = realMicros();
}

void SceneLegacyAnimation::HideBeforeShowing() {
  engine::Animation* clips = animation();
  if (clips == nullptr || !clips->Play(m_ShowAnimName)) return;
  engine::AnimationState* state = clips->State(m_ShowAnimName);
  // Poses the first frame of the show clip without running it, so the screen already has its
  // starting look.
  state->time = 0.0f;
  state->Sample();
  clips->Stop();
}

void SceneLegacyAnimation::Show(bool hasAnimation) {
  play(m_ShowAnimName, hasAnimation);
}

void SceneLegacyAnimation::Hide(bool hasAnimation) {
  play(m_HideAnimName, hasAnimation);
}

void SceneLegacyAnimation::play(const std::string& clipName, bool hasAnimation) {
  engine::Animation* clips = animation();
  engine::AnimationState* state = clips != nullptr ? clips->State(clipName) : nullptr;
  if (state == nullptr) {
    engine::Log::Warning("Screen animation on '{}' has no clip '{}'", GetNode()->Name(), clipName);
    m_IsPlaying = false;
    report(clipName);
    return;
  }
  if (!hasAnimation) {
    m_IsPlaying = false;
    clips->Play(clipName);
    // Without animation the screen still takes the clip's last pose, as if it had played through.
    state->SetNormalizedTime(1.0f);
    state->Sample();
    state->enabled = false;
    report(clipName);
    return;
  }
  clips->Stop();
  m_CurrState = state;
  m_CurrClipName = clipName;
  m_AccumTime = 0.0f;
  m_AccumMicros = 0;
  state->weight = 1.0f;
  state->wrap = engine::WrapMode::Once;
  state->SetNormalizedTime(0.0f);
  state->enabled = true;
  // Shows the first pose in this frame rather than at the next Update.
  state->Sample();
  m_IsEndAnim = false;
  m_IsPlaying = true;
  // The clip starts now, not at the previous frame.
  m_LastFrameMicros = realMicros();
}

void SceneLegacyAnimation::Update() {
  const int64_t now = realMicros();
  const int64_t delta = now - m_LastFrameMicros;
  m_LastFrameMicros = now;
  m_TimeAtLastFrame = m_TimeAtCurrentFrame;
  m_TimeAtCurrentFrame = static_cast<double>(now) / 1e6;
  m_DeltaTime = static_cast<float>(static_cast<double>(delta) / 1e6);
  if (!m_IsPlaying || m_CurrState == nullptr) return;
  // Reached one Update after the last pose. The playing flag is cleared before the report, so a
  // clip started from the callback keeps running.
  if (m_IsEndAnim) {
    m_CurrState->enabled = false;
    m_IsPlaying = false;
    report(m_CurrClipName);
    return;
  }
  const float length = m_CurrState->Length();
  // Summed in whole microseconds: a sum of float frame times would fall just short of the end.
  m_AccumMicros += delta;
  // At speed 2, 150000 microseconds stand for 0.3 seconds of clip time.
  m_AccumTime = static_cast<float>(static_cast<double>(m_AccumMicros) / 1e6 * m_CurrState->speed);
  if (m_AccumTime >= length) {
    m_AccumTime = length;
    m_IsEndAnim = true;
  }
  // A clip of no length counts as finished and takes its end pose.
  m_CurrState->SetNormalizedTime(length > 0.0f ? m_AccumTime / length : 1.0f);
  m_CurrState->Sample();
}

void SceneLegacyAnimation::report(const std::string& clipName) {
  if (clipName == m_ShowAnimName) {
    OnShown();
  } else if (clipName == m_HideAnimName) {
    OnHidden();
  }
}

}  // namespace ZZ
