// A screen's way in and out as the game drives it: activate and trigger "GoIn", the clip calls
// InEvent at its end; trigger "GoOut", the clip calls OutEvent, which deactivates the screen. Screens
// animate in unscaled time, so this works while the game is paused.
#include <filesystem>

#include "engine/animation/animator_controller_library.h"
#include "engine/ui/register.h"
#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

struct TestPanel : Component {
  int ins = 0;
  int outs = 0;
  Animator& animator() { return *gameObject().GetComponent<Animator>(); }
  void GoIn() {
    gameObject().SetActive(true);
    animator().SetTrigger("GoIn");
  }
  void GoOut() { animator().SetTrigger("GoOut"); }
  void InEvent() { ++ins; }
  void OutEvent() {
    ++outs;
    gameObject().SetActive(false);
  }
};

class PanelFlowTest : public AnimationTest {
 protected:
  PanelFlowTest() {
    TypeRegistry::Global()
        .Component<TestPanel>("TestPanel")
        .Operation("InEvent", &TestPanel::InEvent)
        .Operation("OutEvent", &TestPanel::OutEvent);
    RegisterUiTypes(TypeRegistry::Global());  // the folder's screen controllers drive interface properties
    library.LoadFolder(std::filesystem::path(SKELVANE_SOURCE_DIR) / "content" / "animation");
    GameObject& o = world.CreateObject("PopUp");
    panel = &o.AddComponent<TestPanel>();
    Animator& a = o.AddComponent<Animator>();
    a.SetController(library.Find("ExamplePanel"));
    a.updateMode = AnimatorUpdateMode::Unscaled;
    o.SetActive(false);
    world.time().timeScale = 0;
  }
  float Scale() { return panel->transform().localScale.x; }

  AnimatorControllerLibrary library;
  TestPanel* panel = nullptr;
};

TEST_F(PanelFlowTest, ComesInCallsInEventGoesOutCallsOutEventAndComesInAgain) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    panel->GoIn();
    Steps(10, 1 / 60.0f);
    EXPECT_EQ(panel->ins, round - 1);
    EXPECT_GT(Scale(), 0);
    EXPECT_LT(Scale(), 1);
    Steps(10, 1 / 60.0f);
    EXPECT_EQ(panel->ins, round);
    EXPECT_EQ(panel->animator().CurrentStateName(), "Shown");
    EXPECT_EQ(Scale(), 1);
    panel->GoOut();
    Steps(20, 1 / 60.0f);
    EXPECT_EQ(panel->outs, round);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(Scale(), 0);
  }
}

TEST_F(PanelFlowTest, GoingOutWhileComingInFadesOverAndStillEndsWithOutEvent) {
  panel->GoIn();
  Steps(6, 1 / 60.0f);
  const float partWay = Scale();
  panel->GoOut();
  world.Step(1 / 60.0f);
  EXPECT_EQ(panel->animator().CurrentStateName(), "Out");
  EXPECT_TRUE(panel->animator().IsInTransition());
  // Blended from where the way in had got to towards the way out's first pose (fully shown), a frame
  // into the fade: nowhere near that pose yet, as a jump would be.
  EXPECT_GT(Scale(), partWay);
  EXPECT_LT(Scale(), (partWay + 1) / 2);
  Steps(20, 1 / 60.0f);
  EXPECT_EQ(panel->ins, 0);
  EXPECT_EQ(panel->outs, 1);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace engine::test
