// Touches routed to controls through the real input system: presses and releases on buttons, drags
// that scroll without clicking, toggles in a group, sliders calling content operations with their value.
#include <gmock/gmock.h>

#include <optional>

#include "engine/core/reflection.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/register.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_rect_occlusion.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_event_system.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

// One finger, placed or lifted by the test between frames.
class Finger : public InputSource {
 public:
  // Empty while no finger is on the screen. Poll then adds no contact, and that absence is what
  // the input system sees as the release.
  std::optional<Vec2> at;
  void Poll(const Time&, RawInputFrame& frame) override {
    if (at) frame.AddContact({1, *at, true});
  }
};

// Records what an operation was called with, for callback lists bound in "content".
class Recorder : public Component {
 public:
  // Arguments are kept as text in the order of the calls: the integer 7 as "7", a float as
  // "5.000000", a string inside quotes.
  std::vector<std::string> calls;
  void Record(const OperationArg& arg) { calls.push_back(ArgToText(arg)); }
};

// Runs a world with the input and event systems in it, so a test moves the finger, steps frames
// and checks what the controls did. Nothing reacts to a change of the finger until the next Frame.
class ControlTest : public UiTest {
 protected:
  ControlTest() {
    RegisterUiTypes(TypeRegistry::Global());
    // Callback lists find an operation by its registered name, so "Record" must be known before a
    // test binds it.
    TypeRegistry::Global().Component<Recorder>("Recorder").Operation(
        "Record", std::function<void(Recorder&, const OperationArg&)>([](Recorder& r, const OperationArg& a) { r.Record(a); }));
    input.MakeCurrent();
    // Both systems run in the Input phase; the one that reads the finger is added ahead of the one
    // that routes touches to controls.
    world.AddSystem(FramePhase::Input, &input);
    world.AddSystem(FramePhase::Input, &events);
    canvas = &AddCanvas();
    recorder = &world.CreateObject("Recorder").AddComponent<Recorder>();
  }
  // The systems are members of this class and are destroyed before the UiTest base, so they leave
  // the world first; otherwise it would be left with pointers to dead objects.
  ~ControlTest() override {
    world.RemoveSystem(&events);
    world.RemoveSystem(&input);
  }
  // With anchors and pivot at zero, `position` is the bottom left corner on the canvas: {100, 100}
  // with the default size covers x 100 to 300 and y 100 to 200.
  Button& AddButton(const std::string& name, Vec2 position, Vec2 size = {200, 100}) {
    Image& image = AddImage(*canvas, name, {{0, 0}, {0, 0}, {0, 0}, position, size});
    Button& b = image.gameObject().AddComponent<Button>();
    // The name is captured by copy because the subscription outlives this call.
    b.clicked.Subscribe([this, name] { clicks.push_back(name); });
    return b;
  }
  void Frame() { world.Step(1.0f / 60); }
  // Steps one frame with the finger down, so a press is handled before the test goes on. A Tap
  // therefore takes two frames.
  void Down(Vec2 p) { finger.at = p, Frame(); }
  void Up() { finger.at.reset(), Frame(); }
  void Tap(Vec2 p) { Down(p), Up(); }
  // Presses at `from`, moves in `steps` frames to `to`, lifts there.
  void Drag(Vec2 from, Vec2 to, int steps = 6) {
    Down(from);
    for (int i = 1; i <= steps; ++i) {
      // The last step has a factor of 1 and lands on `to`. From y 150 to 350 in 6 steps the finger
      // moves about 33 pixels a frame; fewer steps make the same drag faster, which matters for
      // flings.
      finger.at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
      Frame();
    }
    Up();
  }

  // Declared before the input system, which is given its address when constructed.
  Finger finger;
  InputSystem input{&finger};
  UiEventSystem events;
  GameObject* canvas = nullptr;
  Recorder* recorder = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ControlTest, ATapOnAButtonClicksItOnceAndItsLabelPassesThePressOn) {
  Button& play = AddButton("Play", {100, 100});
  // Anchors from corner to corner with no extra size make the label cover the whole button, so the
  // tap lands on the label and has to reach the button through it.
  AddImage(play.gameObject(), "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  Tap({150, 150});
  EXPECT_THAT(clicks, ::testing::ElementsAre("Play"));
  Tap({500, 500});
  EXPECT_THAT(clicks, ::testing::ElementsAre("Play"));
}

TEST_F(ControlTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  AddButton("A", {100, 100});
  AddButton("B", {100, 300});
  Down({150, 150});
  // A covers y 100 to 200 and B 300 to 400, so the finger slides off A and is lifted over B.
  finger.at = Vec2{150, 350};
  Frame();
  Up();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ControlTest, ANonInteractableButtonOrGroupTakesThePressButDoesNotClick) {
  Button& a = AddButton("A", {100, 100});
  a.interactable = false;
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(a.Target()->tint, a.disabledColor);
  a.interactable = true;
  // The group sits on the canvas, above the button, and must block it even though the button's own
  // flag is on again.
  canvas->AddComponent<CanvasGroup>().interactable = false;
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  canvas->GetComponent<CanvasGroup>()->interactable = true;
  Tap({150, 150});
  EXPECT_THAT(clicks, ::testing::ElementsAre("A"));
}

TEST_F(ControlTest, APressTintsTheButtonUntilTheRelease) {
  Button& a = AddButton("A", {100, 100});
  Down({150, 150});
  EXPECT_EQ(a.Target()->tint, a.pressedColor);
  Up();
  EXPECT_EQ(a.Target()->tint, a.normalColor);
}

TEST_F(ControlTest, ASpriteSwapShowsThePressedSpriteAndKeepsASpriteCodeGaveItSince) {
  Button& a = AddButton("A", {100, 100});
  auto& image = static_cast<Image&>(*a.Target());
  image.sprite = "Buy";
  a.transition = Transition::SpriteSwap;
  a.pressedSprite = "BuyPressed";
  // One frame passes with the new sprites set before the press.
  Frame();
  Down({150, 150});
  EXPECT_EQ(image.sprite, "BuyPressed");
  Up();
  EXPECT_EQ(image.sprite, "Buy");
  image.sprite = "Upgrade";  // the state it shows changed
  a.pressedSprite = "UpgradePressed";
  // The new sprite must survive an idle frame, and the next release must return to "Upgrade", not
  // to the "Buy" that was put back earlier.
  Frame();
  EXPECT_EQ(image.sprite, "Upgrade");
  Down({150, 150});
  EXPECT_EQ(image.sprite, "UpgradePressed");
  Up();
  EXPECT_EQ(image.sprite, "Upgrade");
}

TEST_F(ControlTest, AListenerThatRemovesItselfHearsOneClick) {
  Button& a = AddButton("A", {100, 100});
  int heard = 0;
  // Declared ahead of the subscription and captured by reference, since the listener needs the
  // token that Subscribe returns only after the lambda is made.
  EventToken token = 0;
  token = a.clicked.Subscribe([&] {
    ++heard;
    a.clicked.Unsubscribe(token);
  });
  Tap({150, 150});
  Tap({150, 150});
  EXPECT_EQ(heard, 1);
  // AddButton's own subscriber hears both taps: a listener leaving in the middle of a click
  // doesn't take the others with it.
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ControlTest, TheAuthoredClickListRunsBeforeCodeSubscribers) {
  Button& a = AddButton("A", {100, 100});
  a.onClick.Add(recorder->gameObject(), "Record", OperationArg{7});
  a.clicked.Subscribe([&] { recorder->calls.push_back("code"); });
  Tap({150, 150});
  EXPECT_THAT(recorder->calls, ::testing::ElementsAre("7", "code"));
}

class ScrollTest : public ControlTest {
 protected:
  // A 400x300 viewport over ten 100-pixel rows of buttons, the first at the top.
  ScrollTest() {
    GameObject& view = AddRect(*canvas, "View", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300}});
    view.AddComponent<RectMask>();
    // Anchored and pivoted at its top edge, the content rests at y 0 with Row0 at the top.
    // Scrolling towards the end raises y, up to 1000 - 300 = 700.
    GameObject& content = AddRect(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    for (int i = 0; i < 10; ++i) {
      Image& row = AddImage(content, "Row" + std::to_string(i), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100.0f * i}, {0, 100}});
      row.gameObject().AddComponent<Button>().clicked.Subscribe([this, i] { clicks.push_back("Row" + std::to_string(i)); });
    }
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content = content.GetComponent<RectTransform>();
    scroll->horizontal = false;
    contentRect = content.GetComponent<RectTransform>();
    Frame();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* contentRect = nullptr;
};

TEST_F(ScrollTest, ADragScrollsTheListWithoutClickingARow) {
  // Without inertia the content stops where the finger left it, so the distance can be compared
  // with the drag's 200 pixels.
  scroll->inertia = false;
  Drag({300, 150}, {300, 350});
  EXPECT_TRUE(clicks.empty());
  EXPECT_NEAR(contentRect->anchoredPosition.y, 200, 1);
  // The row now under the finger's first place is a later one, and a tap there clicks it.
  Tap({300, 150});
  EXPECT_THAT(clicks, ::testing::ElementsAre("Row4"));
}

TEST_F(ScrollTest, TheContentStaysInsideTheViewportAndGlidesAfterAFling) {
  // A pull of 1890 pixels, far more than the 700 the content can travel.
  Drag({300, 110}, {300, 2000}, 3);
  Layout();
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 700);  // its bottom at the viewport's bottom
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
  // Vertically, 1 is the top of the list and 0 its end.
  scroll->SetNormalizedPosition({0, 1});
  Frame();
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 0);
  Drag({300, 110}, {300, 200}, 2);
  const float afterDrag = contentRect->anchoredPosition.y;
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_GT(contentRect->anchoredPosition.y, afterDrag + 10);  // inertia carried it on
  // The glide must come to a full stop within the half second, not just grow slow.
  EXPECT_EQ(scroll->Velocity(), Vec2{});
}

TEST_F(ScrollTest, AnElasticListFollowsThePullPastItsEdgeAgainstAGrowingPullAndSpringsBack) {
  scroll->movementType = ScrollMovement::Elastic;
  scroll->elasticity = 0.1f;
  // Dragged down from the top: the content follows, less and less, never half a view away.
  Down({300, 350});
  // The huge first step lets the first comparison of step sizes pass, as there is no earlier step
  // to compare with.
  float last = 0, lastStep = 1e9f;
  for (int i = 1; i <= 8; ++i) {
    // After eight steps the finger has moved 320 pixels to y 30, below the view's lower edge at
    // 100; the drag must go on following it there.
    finger.at = Vec2{300, 350 - 40.0f * i};
    Frame();
    const float y = contentRect->anchoredPosition.y;
    EXPECT_LT(y, last) << i;                  // it follows the finger down
    EXPECT_LT(last - y, lastStep + 0.01f) << i;  // each step smaller than the one before
    lastStep = last - y;
    last = y;
  }
  EXPECT_GT(last, -150);  // half the 300-pixel view at most
  EXPECT_LT(scroll->Overshoot().y, 0);
  Up();
  for (int i = 0; i < 30; ++i) Frame();  // half a second: well past the spring's 0.1 s
  EXPECT_NEAR(contentRect->anchoredPosition.y, 0, 0.001);
  EXPECT_NEAR(scroll->Overshoot().y, 0, 0.001);
}

TEST_F(ScrollTest, AnElasticListFlungPastItsEndComesBackToItsEnd) {
  scroll->movementType = ScrollMovement::Elastic;
  // 790 pixels of pull carry the list 90 past its last position of 700.
  Drag({300, 110}, {300, 900}, 3);
  for (int i = 0; i < 90; ++i) Frame();
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 700);  // its bottom at the viewport's bottom
  EXPECT_EQ(scroll->Velocity(), Vec2{});
}

TEST_F(ScrollTest, RowsOutOfViewHaveTheirPartsSwitchedOffAndBackAsTheyScrollIn) {
  // Gives each row a child to switch, before the occlusion component is added.
  for (Transform* row : contentRect->gameObject().transform().Children()) AddRect(row->gameObject(), "Part", {});
  scroll->gameObject().AddComponent<ScrollRectOcclusion>();
  Frame();
  auto partShown = [&](int row) {
    return contentRect->gameObject().transform().Child(row)->Child(0)->gameObject().ActiveSelf();
  };
  // Rows 0-2 fill the 300-pixel view.
  EXPECT_TRUE(partShown(0) && partShown(2));
  EXPECT_FALSE(partShown(3) || partShown(9));
  // At the end of the list rows 7 to 9 fill the view. Row 6 only touches its edge, as row 3 did at
  // the top, and counts as out of view.
  scroll->SetNormalizedPosition({0, 0});
  Frame();
  EXPECT_FALSE(partShown(0) || partShown(6));
  EXPECT_TRUE(partShown(7) && partShown(9));
  // The rows themselves stay, so the list keeps its length.
  EXPECT_TRUE(contentRect->gameObject().transform().Child(0)->gameObject().ActiveSelf());
}

TEST_F(ControlTest, AToggleGroupTurnsTheOthersOffBeforeTheNewOneIsTold) {
  ToggleGroup& group = canvas->AddComponent<ToggleGroup>();
  std::vector<std::string> notices;
  Toggle* toggles[3];
  for (int i = 0; i < 3; ++i) {
    GameObject& o = AddImage(*canvas, "T" + std::to_string(i), {{0, 0}, {0, 0}, {0, 0}, {100.0f + 300 * i, 100}, {200, 100}}).gameObject();
    // The object is inactive while the toggle is added, so the toggle already has its group when
    // it becomes active.
    o.SetActive(false);
    Toggle& t = o.AddComponent<Toggle>();
    t.group = &group;
    o.SetActive(true);
    t.valueChanged.Subscribe([&notices, i](bool on) { notices.push_back("T" + std::to_string(i) + (on ? " on" : " off")); });
    toggles[i] = &t;
  }
  Frame();  // the group's first frame: with none on, the first is turned on
  EXPECT_TRUE(toggles[0]->IsOn());
  notices.clear();
  // The toggles start at x 100, 400 and 700 and are 200 wide, so 450 falls on T1.
  Tap({450, 150});
  EXPECT_THAT(notices, ::testing::ElementsAre("T0 off", "T1 on"));
  notices.clear();
  Tap({450, 150});  // the lone toggle on stays on
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(ControlTest, ASliderBoundInContentCallsItsOperationWithItsValue) {
  GameObject& o = AddImage(*canvas, "Volume", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 50}}).gameObject();
  Slider& slider = o.AddComponent<Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  // Bound without an argument, the operation receives the slider's value; the next entry's fixed
  // argument is passed in its place.
  slider.onValueChanged.Add(recorder->gameObject(), "Record");
  slider.onValueChanged.Add(recorder->gameObject(), "Record", OperationArg{std::string("fixed")});
  // The slider spans x 100 to 500, so 300 gives half of 10. The value stays a float even with
  // whole numbers on, hence "5.000000".
  Tap({300, 125});  // half way along
  EXPECT_THAT(recorder->calls, ::testing::ElementsAre("5.000000", "\"fixed\""));
  // The finger ends well beyond the slider's right edge at 500, and the value stops at its
  // maximum.
  Drag({300, 125}, {1000, 125});
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
}

}  // namespace
}  // namespace ui_test
