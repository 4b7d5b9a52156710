/*
 * Checks the per-frame contact list that input backends fill through Press, Move and Release.
 * BeginFrame() starts a frame: it clears the began flags and drops contacts lifted in the frame
 * before, so a reader gets one frame in which to see each lift.
 */
#include "engine/backends/touchscreen/screen_contacts.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ScreenContacts, AContactBeginsMovesAndIsGoneTheFrameAfterItLifts) {
  ScreenContacts input;
  input.BeginFrame();
  input.Press(0, {100, 200});
  input.Move(0, {110, 220});
  ASSERT_EQ(input.contacts.size(), 1u);
  EXPECT_TRUE(input.contacts[0].began);
  EXPECT_TRUE(input.contacts[0].down);
  EXPECT_EQ(input.contacts[0].position, (Vec2{110, 220}));

  input.BeginFrame();
  EXPECT_FALSE(input.contacts[0].began);
  input.Release(0, {120, 230});
  EXPECT_FALSE(input.contacts[0].down);
  EXPECT_FALSE(input.contacts[0].cancelled);
  EXPECT_EQ(input.contacts[0].position, (Vec2{120, 230}));

  input.BeginFrame();
  EXPECT_TRUE(input.contacts.empty());
}

TEST(ScreenContacts, ATapWithinOneFrameStillShowsAsBeganAndLifted) {
  ScreenContacts input;
  input.BeginFrame();
  input.Press(0, {5, 5});
  input.Release(0, {5, 5});
  ASSERT_EQ(input.contacts.size(), 1u);
  EXPECT_TRUE(input.contacts[0].began);
  EXPECT_FALSE(input.contacts[0].down);
  // A second tap in the same frame is a second contact, after the first.
  input.Press(0, {6, 6});
  ASSERT_EQ(input.contacts.size(), 2u);
  EXPECT_TRUE(input.contacts[1].down);
  // Both contacts have id 0 and the first is already lifted; one that is still down is enough for
  // IsDown.
  EXPECT_TRUE(input.IsDown(0));
}

TEST(ScreenContacts, ContactsStayInTheOrderTheyTouchedDown) {
  ScreenContacts input;
  input.Press(3, {0, 0});
  input.Press(1, {0, 0});
  input.Press(2, {0, 0});
  // The ids are out of numeric order and the middle one lifts, so the result shows that the list
  // is neither sorted by id nor reshuffled when a contact is dropped.
  input.Release(1, {0, 0});
  input.BeginFrame();
  ASSERT_EQ(input.contacts.size(), 2u);
  EXPECT_EQ(input.contacts[0].fingerId, 3);
  EXPECT_EQ(input.contacts[1].fingerId, 2);
}

TEST(ScreenContacts, CancellingLiftsEveryContactAsCancelled) {
  ScreenContacts input;
  input.Press(0, {1, 1});
  input.Press(1, {2, 2});
  input.backPressed = input.anyKeyPressed = true;
  // Cancelled contacts stay listed until the next BeginFrame(), which lets a reader tell a
  // cancelled touch from an ordinary lift. That call also clears the two key flags.
  input.CancelAll();
  for (const ScreenContact& c : input.contacts) {
    EXPECT_FALSE(c.down);
    EXPECT_TRUE(c.cancelled);
  }
  input.BeginFrame();
  EXPECT_TRUE(input.contacts.empty());
  EXPECT_FALSE(input.backPressed);
  EXPECT_FALSE(input.anyKeyPressed);
}

TEST(ScreenContacts, MovesAndLiftsOfFingersThatAreNotDownAreIgnored) {
  ScreenContacts input;
  // No Press came before, so neither call may create a contact; a backend can pass on a late event
  // without checking first.
  input.Move(4, {1, 1});
  input.Release(4, {1, 1});
  EXPECT_TRUE(input.contacts.empty());
}

}  // namespace
