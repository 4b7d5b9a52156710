/*
 * Checks how platform finger numbers become small ids in a ScreenContacts that the caller owns.
 * Down picks the lowest id no listed contact holds; Move and Up find the finger again by its
 * platform number. A lifted contact stays listed until the next BeginFrame, after which its id can
 * be given out again.
 */
#include "engine/backends/touchscreen/touch_fingers.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TouchFingers, FingersTakeTheLowestFreeIdsAndKeepThemUntilLifted) {
  TouchFingers fingers;
  ScreenContacts input;
  fingers.Down(9001, {10, 10}, input);
  fingers.Down(42, {20, 20}, input);
  fingers.Down(77, {30, 30}, input);
  ASSERT_EQ(input.contacts.size(), 3u);
  EXPECT_EQ(input.contacts[0].fingerId, 0);
  EXPECT_EQ(input.contacts[1].fingerId, 1);
  EXPECT_EQ(input.contacts[2].fingerId, 2);

  input.BeginFrame();
  fingers.Up(42, {21, 21}, input);
  fingers.Move(77, {35, 35}, input);
  EXPECT_EQ(input.contacts[2].position, (Vec2{35, 35}));
  input.BeginFrame();
  fingers.Down(5, {40, 40}, input);  // id 1 is free again
  EXPECT_EQ(input.contacts.back().fingerId, 1);
}

TEST(TouchFingers, IdsHeldByTheMouseAreNotHandedOut) {
  TouchFingers fingers;
  ScreenContacts input;
  // Pressed straight into the contacts, past TouchFingers, so Down can learn that id 0 is taken
  // just from the list it is given.
  input.Press(0, {1, 1});  // the mouse's finger
  fingers.Down(12, {2, 2}, input);
  EXPECT_EQ(input.contacts.back().fingerId, 1);
}

TEST(TouchFingers, UnknownFingersAreIgnoredAndResetForgetsAll) {
  TouchFingers fingers;
  ScreenContacts input;
  fingers.Move(3, {1, 1}, input);
  fingers.Up(3, {1, 1}, input);
  EXPECT_TRUE(input.contacts.empty());
  fingers.Down(3, {1, 1}, input);
  input.CancelAll();
  fingers.Reset();
  input.BeginFrame();
  fingers.Up(3, {1, 1}, input);
  EXPECT_TRUE(input.contacts.empty());
}

}  // namespace
