#pragma once
// The one seedable random source of the game: a battle is reproducible from its seed and its input.
// Game code draws only from Random::Global(), never from std::random_device or the clock; a look whose
// amount depends on the battle's tally (the coin spray) keeps a seeded stream of its own instead, so it
// cannot change the battle.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // Uniform in [0, 1).
  float Value();
  // Uniform in [min, max] for floats.
  float Range(float min, float max);
  // Uniform in [min, maxExclusive) for ints; min when the range is empty.
  int Range(int min, int maxExclusive);

  static Random& Global();

 private:
  uint64_t state_[2];
};

}  // namespace engine
