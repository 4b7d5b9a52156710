#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/obscured/obscured_value.h"

using platform::ObscuredBool;
using platform::ObscuredFloat;
using platform::ObscuredInt;

namespace {

// The value's own bit pattern must not sit in the object's memory.
template <typename O, typename T>
bool HoldsInTheClear(const O& obscured, T value) {
  uint32_t bits = 0;
  if constexpr (std::is_same_v<T, bool>)
    bits = value ? 1u : 0u;
  else
    bits = std::bit_cast<uint32_t>(value);
  unsigned char memory[sizeof(O)];
  std::memcpy(memory, &obscured, sizeof(O));
  for (size_t i = 0; i + sizeof bits <= sizeof(O); ++i) {
    uint32_t word = 0;
    std::memcpy(&word, memory + i, sizeof word);
    if (word == bits) return true;
  }
  return false;
}

TEST(ObscuredValues, ReadAndWriteLikeNumbers) {
  ObscuredInt stars = 3;
  stars -= 1;
  EXPECT_EQ(stars, 2);
  EXPECT_EQ(stars++, 2);
  EXPECT_EQ(++stars, 4);
  stars *= 5;
  stars /= 2;
  EXPECT_EQ(stars.Get(), 10);
  EXPECT_EQ(stars + 1, 11);  // arithmetic gives plain numbers
  stars = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(stars, std::numeric_limits<int32_t>::min());

  ObscuredFloat multiplier = 1.5f;
  multiplier += 0.25f;
  EXPECT_FLOAT_EQ(multiplier, 1.75f);
  multiplier = -0.0f;
  EXPECT_TRUE(std::signbit(multiplier.Get()));

  ObscuredBool success;
  EXPECT_FALSE(success);
  success = true;
  EXPECT_TRUE(success);
  if (!success) ADD_FAILURE();

  ObscuredInt fresh;
  EXPECT_EQ(fresh, 0);
}

TEST(ObscuredValues, KeepNoValueInTheClearAndNoKeyShared) {
  // Over many values, a key of zero (which would leave the value in the clear) is vanishingly unlikely;
  // a scrambling that kept the value would show on every one of them.
  int inTheClear = 0;
  for (int i = 0; i < 200; ++i) {
    ObscuredInt gold = 1000 + i;
    ObscuredFloat ratio = 0.5f + static_cast<float>(i);
    inTheClear += HoldsInTheClear(gold, 1000 + i) + HoldsInTheClear(ratio, 0.5f + static_cast<float>(i));
  }
  EXPECT_LE(inTheClear, 1);

  // Equal values, and a copy, are scrambled differently: each has a key of its own.
  ObscuredInt a = 42, b = 42;
  ObscuredInt copy = a;
  EXPECT_NE(a.ScrambledBits(), b.ScrambledBits());
  EXPECT_NE(a.ScrambledBits(), copy.ScrambledBits());
  EXPECT_EQ(copy, 42);
  copy = b;
  EXPECT_EQ(copy, 42);
  b = 7;
  EXPECT_EQ(copy, 42) << "a copy is a value of its own";
}

}  // namespace
