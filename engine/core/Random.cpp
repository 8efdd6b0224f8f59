#include "engine/core/Random.h"

namespace engine {

Random::Random(uint64_t seed) : seed_(seed), engine_(seed) {}

Random& Random::Global() {
  static Random global;
  return global;
}

void Random::Seed(uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

uint64_t Random::Next() { return engine_(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Rejection sampling keeps the draw uniform and identical across standard libraries.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t value = Next();
  while (value >= limit) value = Next();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(value % span));
}

float Random::Value() {
  // 24 random bits over [0, 2^24], so both ends can occur.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::RangeFloat(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
