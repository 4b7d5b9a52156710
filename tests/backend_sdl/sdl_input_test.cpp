/*
 * Builds SDL events by hand, passes them through SdlInput::Handle and checks the contacts and key
 * flags that come out in raw_. Mouse, Shift and touch-screen events all end up in the same contact
 * list, with positions mapped by screen_ from the window to reference pixels. The helpers fill in
 * just the fields a test needs and leave the rest of the event zero.
 */
#include "engine/backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Events built by hand, as SDL would deliver them to a 540x960 window.
class SdlInputTest : public ::testing::Test {
 protected:
  // The reference size is twice the window's, and its y axis points up while the window's points
  // down. A window point (x, y) therefore becomes (2x, 2 * (960 - y)).
  SdlInputTest() { screen_.Update(540, 960, 540, 960, {1080, 1920}); }

  bool Send(const SDL_Event& e) { return input_.Handle(e, screen_, raw_); }
  // The default which of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL
  // made from a touch.
  void Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    Send(e);
  }
  void Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    Send(e);
  }
  void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    Send(e);
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
  // mouse.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Send(e);
  }

  ScreenMapping screen_;
  SdlInput input_;
  ScreenContacts raw_;
};

TEST_F(SdlInputTest, AMouseDragIsFingerZeroInReferencePixels) {
  Button(SDL_MOUSEBUTTONDOWN, 270, 480);
  Motion(270, 240);
  ASSERT_EQ(raw_.contacts.size(), 1u);
  EXPECT_EQ(raw_.contacts[0].fingerId, 0);
  // x is 2 * 270 = 540 and y is 2 * (960 - 240) = 1440.
  EXPECT_EQ(raw_.contacts[0].position, (Vec2{540, 1440}));
  EXPECT_TRUE(raw_.anyKeyPressed);
  Button(SDL_MOUSEBUTTONUP, 270, 240);
  EXPECT_FALSE(raw_.contacts[0].down);
}

TEST_F(SdlInputTest, ShiftAndADragMakeATwoFingerGesture) {
  Motion(100, 100);
  Key(SDL_KEYDOWN, SDLK_LSHIFT);
  Key(SDL_KEYDOWN, SDLK_LSHIFT, true);
  Motion(300, 100);
  Button(SDL_MOUSEBUTTONDOWN, 300, 100);
  Motion(300, 700);
  ASSERT_EQ(raw_.contacts.size(), 2u);
  EXPECT_EQ(raw_.contacts[0].fingerId, 1);
  // Where the pointer was when Shift went down, (100, 100): 2 * (960 - 100) = 1720. The repeated
  // key event and the later motion did not move it.
  EXPECT_EQ(raw_.contacts[0].position, (Vec2{200, 1720}));
  EXPECT_EQ(raw_.contacts[1].position, (Vec2{600, 520}));
  Key(SDL_KEYUP, SDLK_LSHIFT);
  EXPECT_FALSE(raw_.contacts[0].down);
  EXPECT_TRUE(raw_.contacts[1].down);
}

// SDL can report one touch both as a finger and as a mouse event, so taking both would count it
// twice.
TEST_F(SdlInputTest, MouseEventsSynthesisedFromTouchesAreIgnored) {
  Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Motion(20, 20, SDL_TOUCH_MOUSEID);
  EXPECT_TRUE(raw_.contacts.empty());
  EXPECT_FALSE(raw_.anyKeyPressed);
}

TEST_F(SdlInputTest, TouchScreenFingersComeThroughWithSmallIds) {
  Finger(SDL_FINGERDOWN, 555, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 777, 0.25f, 1.0f);
  Finger(SDL_FINGERMOTION, 555, 0.5f, 0.25f);
  ASSERT_EQ(raw_.contacts.size(), 2u);
  // SDL's ids 555 and 777 become 0 and 1, in the order the fingers touched down.
  EXPECT_EQ(raw_.contacts[0].fingerId, 0);
  EXPECT_EQ(raw_.contacts[0].position, (Vec2{540, 1440}));
  EXPECT_EQ(raw_.contacts[1].fingerId, 1);
  // A y of 1.0 is the window's bottom edge, which is 0 in reference pixels.
  EXPECT_EQ(raw_.contacts[1].position, (Vec2{270, 0}));
  Finger(SDL_FINGERUP, 777, 0.25f, 1.0f);
  EXPECT_FALSE(raw_.contacts[1].down);
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyAndEveryFreshKeyIsAnyKey) {
  struct Case {
    SDL_Keycode key;
    bool repeat, back, any;
  };
  for (const Case& c : {Case{SDLK_ESCAPE, false, true, true}, Case{SDLK_AC_BACK, false, true, true},
                        Case{SDLK_SPACE, false, false, true}, Case{SDLK_SPACE, true, false, false}}) {
    // Clears the flags the previous case set, so each key is judged alone.
    raw_.BeginFrame();
    Key(SDL_KEYDOWN, c.key, c.repeat);
    EXPECT_EQ(raw_.backPressed, c.back) << c.key;
    EXPECT_EQ(raw_.anyKeyPressed, c.any) << c.key;
  }
}

TEST_F(SdlInputTest, LosingFocusCancelsEverythingHeld) {
  Key(SDL_KEYDOWN, SDLK_RSHIFT);
  Button(SDL_MOUSEBUTTONDOWN, 100, 100);
  Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
  input_.Cancel(raw_);
  for (const ScreenContact& c : raw_.contacts) EXPECT_TRUE(c.cancelled);
  raw_.BeginFrame();
  // Had Cancel() kept Shift as held, this press would lay down two fingers.
  Button(SDL_MOUSEBUTTONDOWN, 100, 100);  // Shift was forgotten: one finger only
  EXPECT_EQ(raw_.contacts.size(), 1u);
}

TEST_F(SdlInputTest, OtherEventsAreLeftToTheWindow) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  EXPECT_FALSE(Send(e));
}

}  // namespace
