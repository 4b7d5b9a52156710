// Curves driving properties: transforms of the object and its children, active flags, properties other
// libraries register, and cross-fades between states.
#include <cmath>

#include "engine/animation/animated_property.h"
#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

using CurveTest = AnimationTest;

TEST_F(CurveTest, ACurveDrivesOneAxisOfAChildsLocalPositionAndLeavesTheOthers) {
  GameObject& root = world.CreateObject("Guard");
  GameObject& body = world.CreateObject("Body", &root.transform());
  world.CreateObject("Arm", &body.transform());
  // Nonzero x and z make an overwrite visible: the curve names only y, so 5 and 7 must come
  // through unchanged.
  body.transform().localPosition = {5, 0, 7};
  MakeAnimator(R"({"states": [{"name": "Walk", "length": 1, "loop": true, "curves": [
                    {"path": "Body", "property": "localPosition.y", "curve": {"keys": [[0, 0], [1, 2]], "mode": "linear"}},
                    {"path": "Body/Arm", "property": "localScale.x", "curve": {"keys": [[0, 1], [1, 3]], "mode": "linear"}}]}]})",
               &root);
  // Four steps of 0.125 s are exactly 0.5 s in binary, so the exact comparisons below hold.
  // Halfway through the clip, y from 0 to 2 gives 1 and the arm's x scale from 1 to 3 gives 2.
  Steps(4, 0.125f);
  EXPECT_EQ(body.transform().localPosition, (Vec3{5, 1, 7}));
  EXPECT_EQ(body.transform().Find("Arm")->localScale, (Vec3{2, 1, 1}));
  EXPECT_EQ(root.transform().localPosition, (Vec3{0, 0, 0}));
  // Looping: 1.25 s plays the clip at 0.25 s.
  Steps(6, 0.125f);
  // The second loop has run for 0.25 s, so y is 2 x 0.25 = 0.5.
  EXPECT_EQ(body.transform().localPosition, (Vec3{5, 0.5f, 7}));
}

TEST_F(CurveTest, AClipPlayedOnceHoldsItsLastValues) {
  GameObject& o = world.CreateObject("Spark");
  MakeAnimator(R"({"states": [{"name": "Grow", "length": 0.5, "curves": [
                    {"property": "localScale.x", "curve": {"keys": [[0, 0], [0.5, 4]], "mode": "linear"}}]}]})",
               &o);
  // 2.5 s is five times the length of the clip. With neither a loop nor a transition the state
  // stays current, and x must stay at the last key's 4 instead of wrapping back to 0.
  Steps(20, 0.125f);
  EXPECT_EQ(o.transform().localScale.x, 4);
}

TEST_F(CurveTest, ARotationCurveTurnsOneAxisInDegrees) {
  GameObject& o = world.CreateObject("Knight");
  MakeAnimator(R"({"states": [{"name": "Swing", "length": 1, "curves": [
                    {"property": "localRotation.y", "curve": {"keys": [[0, 0], [1, 90]], "mode": "linear"}}]}]})",
               &o);
  Steps(4, 0.125f);
  const Quat expected = Quat::FromEulerDegrees({0, 45, 0});
  // The dot product of two unit quaternions is 1 when they are the same turn with the same sign.
  // Half of the 1 s clip gives 45 of the 90 degrees.
  EXPECT_NEAR(Dot(o.transform().localRotation, expected), 1.0f, 1e-5f);
}

TEST_F(CurveTest, ARotationCurvePastNinetyDegreesKeepsTheTurnGameCodeGaveTheOtherAxes) {
  GameObject& o = world.CreateObject("Knight");
  o.transform().localRotation = Quat::FromEulerDegrees({0, 30, 0});
  MakeAnimator(R"({"states": [{"name": "Flip", "length": 1, "curves": [
                    {"property": "localRotation.x", "curve": {"keys": [[0, 0], [1, 180]], "mode": "linear"}}]}]})",
               &o);
  // q and -q are the same rotation, so the sign of the dot product is dropped. Comparing
  // quaternions also avoids Euler angles, which have more than one reading for the same turn.
  auto turned = [&](Vec3 euler) { return std::fabs(Dot(o.transform().localRotation, Quat::FromEulerDegrees(euler))); };
  Steps(6, 0.125f);  // x at 135 degrees: read back as Euler angles it would be 45 with y and z flipped
  // 0.75 s of a turn from 0 to 180 degrees is 135 on x, while y keeps the 30 degrees set before
  // the animator existed.
  EXPECT_NEAR(turned({135, 30, 0}), 1, 1e-5f);
  // Turned by game code meanwhile: the new turn is kept from then on.
  o.transform().localRotation = Quat::FromEulerDegrees({0, 60, 0});
  // One more step brings the clip to 0.875 s, and 0.875 x 180 = 157.5 degrees on x. The y turn
  // must now be the 60 just written, not the 30 the animator met at first.
  world.Step(0.125f);
  EXPECT_NEAR(turned({157.5f, 60, 0}), 1, 1e-5f);
}

TEST_F(CurveTest, AnActiveFlagCurveSwitchesAChildOffAndOnAtItsKeys) {
  struct Probe : Component {
    int deactivations = 0;
    void OnDeactivate() override { ++deactivations; }
  };
  GameObject& root = world.CreateObject("Guard");
  GameObject& flash = world.CreateObject("Flash", &root.transform());
  Probe& probe = flash.AddComponent<Probe>();
  // In constant mode a key's value holds until the next key, so the flag is 1 up to 0.5 s and 0
  // from there to the end of the loop.
  MakeAnimator(R"({"states": [{"name": "Blink", "length": 1, "loop": true, "curves": [
                    {"path": "Flash", "property": "active", "curve": {"keys": [[0, 1], [0.5, 0], [1, 0]], "mode": "constant"}}]}]})",
               &root);
  // At 0.375 s the first key still holds, so the child is on.
  Steps(3, 0.125f);
  EXPECT_TRUE(flash.ActiveSelf());
  // The fourth step lands exactly on the key at 0.5 s, and a key counts from its own instant on.
  // Switching off goes through the normal activation path, so OnDeactivate runs, once.
  world.Step(0.125f);
  EXPECT_FALSE(flash.ActiveSelf());
  EXPECT_EQ(probe.deactivations, 1);
  // These steps end at exactly 1 s, which reads as the start of the next loop (1), not as the last
  // key (0).
  Steps(4, 0.125f);  // the next loop starts on
  EXPECT_TRUE(flash.ActiveSelf());
}

// A stand-in for another library's component, exposed as the UI exposes its own.
struct Tint : Component {
  // The channels a test leaves alone have their own values here, so a mix-up of r, g and b would
  // show in the comparison.
  Color color{1, 0.5f, 0.25f, 1};
  float alpha = 1;
};

class RegisteredPropertyTest : public AnimationTest {
 protected:
  RegisteredPropertyTest() {
    // The letters name the channels in the order of v, so "Tint.color.a" is v[3]. The getter and
    // the setter must both keep that order. The setter writes all four at once, so channels
    // without a curve have to be given their present values.
    properties.AddComponent<Tint>(
        "Tint.color", "rgba", [](const Tint& t, float* v) { v[0] = t.color.r, v[1] = t.color.g, v[2] = t.color.b, v[3] = t.color.a; },
        [](Tint& t, const float* v) { t.color = {v[0], v[1], v[2], v[3]}; });
    // A single float sits in v[0], and a curve names it as plain "Tint.alpha" with no channel
    // after it.
    properties.AddComponent<Tint>(
        "Tint.alpha", "", [](const Tint& t, float* v) { v[0] = t.alpha; }, [](Tint& t, const float* v) { t.alpha = v[0]; });
  }
  AnimatedPropertyRegistry properties;
};

TEST_F(RegisteredPropertyTest, CurvesDriveChannelsOfPropertiesOtherLibrariesRegister) {
  GameObject& o = world.CreateObject("Panel");
  Tint& tint = o.AddComponent<Tint>();
  Animator& a = o.AddComponent<Animator>();
  a.SetController(ReadAnimatorController(nlohmann::json::parse(R"({"states": [{"name": "FadeIn", "length": 1, "curves": [
      {"property": "Tint.alpha", "curve": {"keys": [[0, 0], [1, 1]], "mode": "linear"}},
      {"property": "Tint.color.a", "curve": {"keys": [[0, 1], [1, 0]], "mode": "linear"}}]}]})"),
                                         "Fade", "Fade.json", properties));
  // At 0.25 s alpha has risen from 0 to 0.25 and the colour's a has fallen from 1 to 0.75. The two
  // are separate properties of one component and don't affect each other.
  Steps(2, 0.125f);
  EXPECT_EQ(tint.alpha, 0.25f);
  EXPECT_EQ(tint.color, (Color{1, 0.5f, 0.25f, 0.75f}));
}

TEST_F(RegisteredPropertyTest, AnObjectWithoutTheComponentOrAMissingChildIsReportedOnceAndSkipped) {
  // Capturing starts before the controller is read and set, so a warning from any stage is
  // counted.
  testsupport::LogCapture logged;
  GameObject& o = world.CreateObject("Panel");
  Animator& a = o.AddComponent<Animator>();
  a.SetController(ReadAnimatorController(nlohmann::json::parse(R"({"states": [{"name": "A", "length": 1, "loop": true, "curves": [
      {"property": "Tint.alpha", "curve": 0.5},
      {"path": "Missing", "property": "localPosition.x", "curve": 1},
      {"property": "localPosition.z", "curve": 2}]}]})"),
                                         "Fade", "Fade.json", properties));
  Steps(3, 0.1f);
  // Switching the object off and on again must not bring the same two warnings back.
  o.SetActive(false);
  o.SetActive(true);
  Steps(3, 0.1f);
  // The third curve comes after the two that can't be applied and must still be written.
  EXPECT_EQ(o.transform().localPosition.z, 2);
  EXPECT_EQ(logged.Texts(LogSeverity::Warning),
            (std::vector<std::string>{
                "Panel: animation controller \"Fade\" drives \"Tint.alpha\", but the object has nothing it applies to",
                "Panel: animation controller \"Fade\" drives \"localPosition\" of \"Missing\", but there is no such child",
            }));
}

TEST_F(CurveTest, ACrossFadeBlendsFromThePoseAtTheTransitionAndAnInterruptionDoesNotJump) {
  GameObject& o = world.CreateObject("Guard");
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Next_t", "type": "trigger"}],
    "states": [
      {"name": "A", "length": 1, "loop": true, "curves": [{"property": "localPosition.x", "curve": 0}],
       "transitions": [{"to": "B", "conditions": [{"parameter": "Next_t"}], "duration": 1}]},
      {"name": "B", "length": 1, "loop": true, "curves": [{"property": "localPosition.x", "curve": 10}],
       "transitions": [{"to": "C", "conditions": [{"parameter": "Next_t"}], "duration": 0.5}]},
      {"name": "C", "length": 1, "loop": true, "curves": [{"property": "localPosition.x", "curve": -10}]}]})",
                             &o);
  world.Step(0.125f);
  a.SetTrigger("Next_t");
  // The first of these steps takes the transition and already counts towards the fade: 0.5 s of 1
  // s from 0 to 10 gives 5. B waits for the same trigger, so A's transition must have used it up,
  // or B would leave at once.
  Steps(4, 0.125f);
  EXPECT_FLOAT_EQ(o.transform().localPosition.x, 5);
  a.SetTrigger("Next_t");
  world.Step(0.125f);  // from 5 towards -10, a quarter of the way
  EXPECT_FLOAT_EQ(o.transform().localPosition.x, 5 - 15 * 0.25f);
  // With the step before, this makes the full 0.5 s of the second fade, so the value is exactly
  // C's and the transition is over.
  Steps(3, 0.125f);
  EXPECT_FLOAT_EQ(o.transform().localPosition.x, -10);
  EXPECT_FALSE(a.IsInTransition());
}

TEST_F(CurveTest, AClipThatEndsInATransitionShowsItsLastValuesEvenWhenTheNextStateDrivesNothing) {
  GameObject& o = world.CreateObject("Panel");
  MakeAnimator(R"({"states": [
      {"name": "In", "length": 0.3, "curves": [{"property": "localScale.y", "curve": {"keys": [[0, 0], [0.3, 1]], "mode": "linear"}}],
       "transitions": [{"to": "Shown", "exitTime": 1}]},
      {"name": "Shown", "length": 1, "loop": true}]})",
               &o);
  // The second step crosses the clip's end at 0.3 s and finishes 0.1 s into "Shown", which has no
  // curves. The last value of "In" must be written on the way out, or the scale would stay at the
  // 0.67 reached at 0.2 s.
  Steps(2, 0.2f);
  EXPECT_EQ(o.transform().localScale.y, 1);
}

}  // namespace
}  // namespace engine::test
