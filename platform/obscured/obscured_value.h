#pragma once
// Numbers the game keeps scrambled in memory (stars, the battle tally, quest goals, success flags), so
// a memory scanner looking for the score finds nothing. Each value holds its bits XOR a random key of
// its own, drawn when the value is made or copied; it reads and writes like the plain number.
// Arithmetic on them gives plain numbers; assigning one back scrambles it again under the same key.
// Scrambling allocates nothing and makes no system call after the first value of the process.
// Owns: each value's key and scrambled bits. May call: the secure random source, once, for its seed.
// Must not: be saved as such: the stores take the plain number, and guard it on disk themselves.
#include <concepts>
#include <cstdint>

#include "engine/core/std_compat.h"

namespace platform {

// Keys for scrambling: a fast generator seeded once from the operating system's randomness.
uint32_t NextScrambleKey();

template <typename T>
  requires(std::same_as<T, int32_t> || std::same_as<T, float> || std::same_as<T, bool>)
class Obscured {
 public:
  Obscured() : Obscured(T{}) {}
  Obscured(T value) : key_(NextScrambleKey()) { Set(value); }  // NOLINT: reads like a number on purpose
  Obscured(const Obscured& other) : key_(NextScrambleKey()) { Set(other.Get()); }
  Obscured& operator=(const Obscured& other) {
    Set(other.Get());
    return *this;
  }
  Obscured& operator=(T value) {
    Set(value);
    return *this;
  }

  T Get() const { return FromBits(scrambled_ ^ key_); }
  void Set(T value) { scrambled_ = ToBits(value) ^ key_; }
  operator T() const { return Get(); }  // NOLINT

  Obscured& operator+=(T value) requires(!std::same_as<T, bool>) { return *this = Get() + value; }
  Obscured& operator-=(T value) requires(!std::same_as<T, bool>) { return *this = Get() - value; }
  Obscured& operator*=(T value) requires(!std::same_as<T, bool>) { return *this = Get() * value; }
  Obscured& operator/=(T value) requires(!std::same_as<T, bool>) { return *this = Get() / value; }
  Obscured& operator++() requires std::same_as<T, int32_t> { return *this = Get() + 1; }
  Obscured& operator--() requires std::same_as<T, int32_t> { return *this = Get() - 1; }
  T operator++(int) requires std::same_as<T, int32_t> {
    T old = Get();
    *this = old + 1;
    return old;
  }
  T operator--(int) requires std::same_as<T, int32_t> {
    T old = Get();
    *this = old - 1;
    return old;
  }

  // What memory holds; for tests that check the value is not there in the clear.
  uint32_t ScrambledBits() const { return scrambled_; }

 private:
  static uint32_t ToBits(T value) {
    if constexpr (std::same_as<T, bool>)
      return value ? 1u : 0u;
    else
      return std::bit_cast<uint32_t>(value);
  }
  static T FromBits(uint32_t bits) {
    if constexpr (std::same_as<T, bool>)
      return bits != 0;
    else
      return std::bit_cast<T>(bits);
  }

  uint32_t key_;
  uint32_t scrambled_ = 0;
};

using ObscuredInt = Obscured<int32_t>;
using ObscuredFloat = Obscured<float>;
using ObscuredBool = Obscured<bool>;

}  // namespace platform
