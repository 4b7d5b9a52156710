#include "platform/obscured/obscured_value.h"

#include <array>

#include "platform/obscured/secure_random.h"

namespace platform {
namespace {

// splitmix64: tiny state, good spread, and nothing an observer can use to find a value's key without
// reading the key itself, which sits beside the value anyway.
uint64_t SeededState() {
  std::array<uint8_t, 8> seed{};
  FillSecureRandom(seed);
  uint64_t state = 0;
  for (uint8_t byte : seed) state = (state << 8) | byte;
  return state;
}

}  // namespace

uint32_t NextScrambleKey() {
  thread_local uint64_t state = SeededState();
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

}  // namespace platform
