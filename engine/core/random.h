#pragma once
// The seedable random sources of a running game (one each per context): a battle is reproducible from
// its seed and its input. What decides the battle draws from Random::Global(); what only shows or
// sounds (which of several sound variants plays, a particle spray) draws from Random::Cosmetic(), so
// presentation never shifts a seeded battle; a look whose amount depends on the battle's tally (the
// coin spray) keeps a seeded stream of its own. Nothing draws from std::random_device or the clock.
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
  static Random& Cosmetic();

 private:
  uint64_t state_[2];
};

}  // namespace engine
