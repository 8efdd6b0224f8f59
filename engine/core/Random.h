// The one seedable random source that everything random draws from.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A deterministic pseudo-random source. The same seed gives the same sequence on every machine.
class Random {
 public:
  // A source seeded from the given value.
  explicit Random(uint64_t seed = 0x6d6f7361726fULL);

  // The process-wide source (seeded by --seed, else from the clock at start).
  static Random& Global();

  // Restarts the sequence from a seed.
  void Seed(uint64_t seed);
  // The seed last given.
  uint64_t CurrentSeed() const { return seed_; }
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A uniform float in [minInclusive, maxInclusive].
  float RangeFloat(float minInclusive, float maxInclusive);
  // A uniform float in [0, 1].
  float Value();
  // A uniform 64-bit value.
  uint64_t Next();

 private:
  uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace engine
