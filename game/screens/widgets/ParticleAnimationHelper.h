// Plays a particle burst on demand or when it starts, after a delay.
#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleBurst;
}

// Restarts a particle effect from nothing: Play shows its object and emits afresh, Stop clears it
// and hides the object.
class ParticleAnimationHelper : public engine::Component {
 public:
  engine::ParticleBurst* _particleSystem =
      nullptr;                // the effect (set in the scene; defaults to the object's)
  bool _playOnStart = false;  // play when it starts
  float _delayTime = 1.0f;    // seconds (game time) before that play

  // Shows the effect's object and emits from the start.
  void Play();
  // Removes every particle and hides the effect's object.
  void Stop();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine playAfterDelay();
};
