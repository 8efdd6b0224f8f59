// A small particle emitter: a burst of dots flying out of a point, fading, optionally falling.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Emits `count` particles at once from its node's pivot in random directions. Each flies with a
// speed between the two given, lives between the two lifetimes, shrinks to endSize and fades out
// when asked, and accelerates by gravity (canvas units per second squared, y up). Simulated in
// Update on scaled time (or unscaled), drawn as small rounded squares or a sprite. Randomness comes
// from the global random source, so seeded runs repeat.
class ParticleBurst : public Graphic {
 public:
  ParticleBurst();

  // --- settings (canvas units and seconds) ---
  int count = 24;
  float minSpeed = 300.0f;
  float maxSpeed = 700.0f;
  float minLifetime = 0.4f;
  float maxLifetime = 0.8f;
  float startSize = 22.0f;
  float endSize = 6.0f;
  bool fade = true;
  Vec2 gravity{0.0f, 0.0f};
  float spreadDegrees = 360.0f;  // cone of directions around `direction`
  float direction = 90.0f;       // centre of the cone, degrees counter-clockwise from +x
  bool useUnscaledTime = false;
  bool playOnEnable = false;
  std::string sprite;  // resource name; empty draws rounded squares in the colour

  // Emits one burst (adds to particles still alive).
  void Play();
  // Removes every particle.
  void Clear() { particles_.clear(); }
  // Whether any particle is alive.
  bool IsPlaying() const { return !particles_.empty(); }
  // Particles alive.
  size_t AliveCount() const { return particles_.size(); }

  void OnEnable() override;
  void Update() override;
  void Draw(UiDrawContext& context, const UiWalkState& state) override;

 private:
  // One particle, in the node's local space.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
  };
  std::vector<Particle> particles_;
};

}  // namespace engine
