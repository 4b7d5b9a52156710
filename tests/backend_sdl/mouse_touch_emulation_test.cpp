/*
 * Feeds pointer, button and Shift changes to MouseTouchEmulation and reads the contacts it leaves
 * in a ScreenContacts. The button acts as one finger that follows the pointer, and Shift as a
 * second that stays put, laid down only once the button is pressed. NextFrame() stands between
 * steps because a contact's began flag and a lifted contact both last until the next BeginFrame.
 */
#include "engine/backends/sdl/mouse_touch_emulation.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MouseTouchEmulationTest : public ::testing::Test {
 protected:
  // Gives the first contact with this id, or null if there is none. The pointer leads into
  // input_.contacts, so the tests look a contact up again after each change instead of keeping it.
  const ScreenContact* Contact(int finger) const {
    for (const ScreenContact& c : input_.contacts)
      if (c.fingerId == finger) return &c;
    return nullptr;
  }
  void NextFrame() { input_.BeginFrame(); }

  MouseTouchEmulation mouse_;
  ScreenContacts input_;
};

TEST_F(MouseTouchEmulationTest, TheLeftButtonIsFingerZero) {
  mouse_.PointerMoved({100, 100}, input_);
  EXPECT_TRUE(input_.contacts.empty());  // hovering touches nothing
  mouse_.ButtonDown({100, 100}, input_);
  NextFrame();
  mouse_.PointerMoved({100, 500}, input_);
  ASSERT_NE(Contact(0), nullptr);
  EXPECT_EQ(Contact(0)->position, (Vec2{100, 500}));
  mouse_.ButtonUp({100, 520}, input_);
  EXPECT_FALSE(Contact(0)->down);
  // A lifted contact stays in the list for the rest of its frame, so that the lift can be seen.
  EXPECT_EQ(input_.contacts.size(), 1u);
}

TEST_F(MouseTouchEmulationTest, ShiftAddsAStillSecondFingerWhereShiftWentDown) {
  mouse_.PointerMoved({300, 900}, input_);
  mouse_.ShiftDown(input_);
  // Shift alone lays no finger down: a resting finger would read as a one-finger hold.
  mouse_.PointerMoved({600, 1200}, input_);
  EXPECT_TRUE(input_.contacts.empty());

  mouse_.ButtonDown({600, 1200}, input_);
  ASSERT_EQ(input_.contacts.size(), 2u);
  // The still finger comes first, so the dragged one is the second touch.
  EXPECT_EQ(input_.contacts[0].fingerId, MouseTouchEmulation::kShiftFinger);
  EXPECT_EQ(input_.contacts[0].position, (Vec2{300, 900}));
  EXPECT_EQ(input_.contacts[1].fingerId, MouseTouchEmulation::kButtonFinger);
  EXPECT_TRUE(input_.contacts[0].began && input_.contacts[1].began);

  NextFrame();
  mouse_.PointerMoved({600, 500}, input_);
  EXPECT_EQ(Contact(1)->position, (Vec2{300, 900}));
  EXPECT_EQ(Contact(0)->position, (Vec2{600, 500}));
  mouse_.ButtonUp({600, 480}, input_);
  EXPECT_FALSE(Contact(0)->down);
  EXPECT_TRUE(Contact(1)->down);  // held while Shift is

  NextFrame();
  mouse_.ShiftUp(input_);
  EXPECT_FALSE(Contact(1)->down);
  NextFrame();
  EXPECT_TRUE(input_.contacts.empty());
}

TEST_F(MouseTouchEmulationTest, ShiftDuringADragAddsTheSecondFingerAtOnce) {
  mouse_.ButtonDown({100, 100}, input_);
  mouse_.PointerMoved({150, 100}, input_);
  NextFrame();
  mouse_.ShiftDown(input_);
  ASSERT_NE(Contact(1), nullptr);
  EXPECT_TRUE(Contact(1)->began);
  // The finger lands at the pointer's latest position, not at (100, 100) where the drag began.
  EXPECT_EQ(Contact(1)->position, (Vec2{150, 100}));
  EXPECT_EQ(input_.contacts[0].fingerId, 0);  // the drag began first
}

TEST_F(MouseTouchEmulationTest, ShiftHeldOverSeveralDragsKeepsTheSameStillFinger) {
  mouse_.PointerMoved({200, 200}, input_);
  mouse_.ShiftDown(input_);
  mouse_.ShiftDown(input_);  // key repeat
  mouse_.ButtonDown({400, 400}, input_);
  mouse_.ButtonUp({400, 900}, input_);
  NextFrame();
  mouse_.ButtonDown({500, 400}, input_);
  ASSERT_EQ(input_.contacts.size(), 2u);
  // The still finger has been down since the first drag, so it did not begin in this frame, while
  // the button's finger is a new contact. The one lifted before NextFrame() is gone, which leaves
  // two.
  EXPECT_FALSE(Contact(1)->began);
  EXPECT_TRUE(Contact(0)->began);
  EXPECT_EQ(input_.contacts[0].fingerId, 1);
}

TEST_F(MouseTouchEmulationTest, AfterAResetNothingIsHeld) {
  mouse_.ShiftDown(input_);
  mouse_.ButtonDown({1, 1}, input_);
  input_.CancelAll();
  // CancelAll() lifts the contacts and Reset() clears what the emulation believes is held. Without
  // the second, the press at the end would bring back Shift's finger.
  mouse_.Reset();
  NextFrame();
  mouse_.PointerMoved({50, 50}, input_);
  // These releases belong to presses from before the reset and must not produce a contact.
  mouse_.ButtonUp({50, 50}, input_);
  mouse_.ShiftUp(input_);
  EXPECT_TRUE(input_.contacts.empty());
  mouse_.ButtonDown({60, 60}, input_);
  ASSERT_EQ(input_.contacts.size(), 1u);  // Shift is no longer held
}

}  // namespace
