/*
 * Simulates short-lived particles in the node's local space and draws them as sprites or rounded
 * squares. Play appends a burst, Update moves and ages the particles and removes expired ones, and
 * Draw derives size and fade from each one's age without changing it. Settings read in Play affect
 * new particles only, while gravity, sizes, fade and sprite also affect those in flight.
 */
#include "engine/ui/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"
#include "engine/ui/DrawSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

ParticleBurst::ParticleBurst() {
  SetRaycastTarget(false);
}

void ParticleBurst::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleBurst::Play() {
  Random& random = Random::Global();
  particles_.reserve(particles_.size() + static_cast<size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
    const float degrees = direction + random.RangeFloat(-spreadDegrees * 0.5f, spreadDegrees * 0.5f);
    const float radians = degrees * 0.017453292519943295f;
    const float speed = random.RangeFloat(minSpeed, maxSpeed);
    // The lifetime is kept at 0.01 or more because Draw divides by it.
    particles_.push_back({{0.0f, 0.0f},
                          {std::cos(radians) * speed, std::sin(radians) * speed},
                          0.0f,
                          std::max(0.01f, random.RangeFloat(minLifetime, maxLifetime))});
  }
}

void ParticleBurst::Update() {
  if (particles_.empty()) return;
  const float dt = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  for (Particle& p : particles_) {
    // Velocity changes before position, so gravity already counts in the same step.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::Draw(UiDrawContext& context, const UiWalkState& state) {
  if (particles_.empty()) return;
  const Node* node = GetNode();
  const ScreenPlacement place = context.Place(*node);
  const float ppu = context.Mapping().scale * std::max(place.scale.x, place.scale.y);
  Renderer& r = context.Target();
  const engine::Sprite* art = nullptr;
  engine::Sprite fetched;
  if (!sprite.empty()) {
    // Fetched once per draw at the starting size and shared by all particles; an invalid sprite
    // falls back to rounded squares.
    fetched = r.Sprites().Get(sprite, {startSize * ppu, startSize * ppu});
    if (fetched.IsValid()) art = &fetched;
  }
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Halfway through its life, a particle going from 22 to 6 is 14 units wide, times ppu.
    const float size = (startSize + (endSize - startSize) * t) * ppu;
    if (size <= 0.1f) continue;
    Color c = DrawColor(state.alpha);
    if (fade) c.a *= 1.0f - t;
    if (c.a <= 0.0f) continue;
    // Positions pass through the node's current transform, so particles in flight follow the node
    // when it moves.
    const Vec2 centre = context.Mapping().CanvasToScreen(node->TransformPoint(p.position));
    const Rect dst{centre.x - size * 0.5f, centre.y - size * 0.5f, size, size};
    if (art != nullptr) {
      r.DrawSpriteRotated(*art, dst, c, 0.0f, {size * 0.5f, size * 0.5f});
    } else {
      r.FillRoundedRect(dst, size * 0.3f, c);
    }
  }
}

}  // namespace engine
