/*
 * Shows and replays a particle effect on call, or once from Start, at once or after a delay; a
 * missing effect makes Play log an error and Stop do nothing.
 */
#include "game/screens/widgets/ParticleAnimationHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ParticleBurst.h"

void ParticleAnimationHelper::Awake() {
  if (_particleSystem == nullptr) _particleSystem = GetNode()->GetComponent<engine::ParticleBurst>();
}

void ParticleAnimationHelper::Start() {
  if (!_playOnStart) return;
  if (_delayTime <= 0.0f) {
    Play();
  } else {
    StartRoutine(playAfterDelay());
  }
}

engine::Routine ParticleAnimationHelper::playAfterDelay() {
  co_await engine::WaitForSeconds{_delayTime};
  Play();
}

void ParticleAnimationHelper::Play() {
  if (_particleSystem == nullptr) {
    engine::Log::Error("ParticleAnimationHelper on '{}' has no particle system", GetNode()->Name());
    return;
  }
  _particleSystem->GetNode()->SetActive(true);
  // Drops particles left from an earlier play, which would otherwise mix with the new burst.
  _particleSystem->Clear();
  _particleSystem->Play();
}

void ParticleAnimationHelper::Stop() {
  if (_particleSystem == nullptr) return;
  _particleSystem->Clear();
  _particleSystem->GetNode()->SetActive(false);
}
