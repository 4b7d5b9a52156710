/*
 * Expands a 64-bit seed into two state words and advances them once per draw; floats and ints
 * share that sequence, so one draw more or less shifts the later results.
 */
#include "engine/core/random.h"

#include "engine/core/context.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xoroshiro128+: fast, and the same sequence on every platform for a given seed.
uint64_t Random::NextU64() {
  uint64_t s0 = state_[0], s1 = state_[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state_[1] = (s1 << 37) | (s1 >> 27);
  return result;
}

float Random::Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ull << 24); }

float Random::Range(float min, float max) {
  // Dividing by 2^24 - 1, not 2^24 as Value does, lets v reach exactly 1.
  float v = static_cast<float>(NextU64() >> 40) / static_cast<float>((1ull << 24) - 1);
  return min + (max - min) * v;
}

int Random::Range(int min, int maxExclusive) {
  // An empty range takes no draw, so the sequence stays where it was.
  if (maxExclusive <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return min + static_cast<int>(NextU64() % span);
}

Random& Random::Global() {
  static InContext<Random> r;
  return r();
}

Random& Random::Cosmetic() {
  // A seed other than the default 1 gives this stream a different sequence from Global's initial
  // one.
  static InContext<Random> r{uint64_t{0x9e3779b97f4a7c15}};
  return r();
}

}  // namespace engine
