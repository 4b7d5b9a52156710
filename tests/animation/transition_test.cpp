// Which state an animator ends up in: conditions on each kind of parameter, exit times, transitions
// from any state, trigger consumption, cross-fades and restarts.
#include <functional>

#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

using TransitionTest = AnimationTest;

// One row of the condition table. The parameter and condition texts are pasted into a two-state
// animator, set runs once while A is playing, and taken says whether B must be current one step
// later.
struct ConditionCase {
  const char* label;
  const char* parameter;  // the parameter's JSON
  const char* condition;  // the condition's JSON
  std::function<void(Animator&)> set;
  bool taken;
};

// Each row builds its own animator, so no parameter value or trigger carries over from one row to
// the next.
TEST_F(TransitionTest, ConditionsOnEveryParameterKindDecideTheTransition) {
  // Comparisons are strict: 0.5 does not pass "greater 0.5", and 1 does not pass "less 1". A row
  // whose setter is meant to make the condition true needs a default that fails it, because a step
  // runs before the setter. That is why "int less" starts at 5: a start below 1 would already have
  // left A.
  const ConditionCase cases[] = {
      {"float greater, above", R"({"name": "P", "type": "float"})", R"({"parameter": "P", "mode": "greater", "value": 0.5})",
       [](Animator& a) { a.SetFloat("P", 0.6f); }, true},
      {"float greater, equal", R"({"name": "P", "type": "float"})", R"({"parameter": "P", "mode": "greater", "value": 0.5})",
       [](Animator& a) { a.SetFloat("P", 0.5f); }, false},
      {"float less, below", R"({"name": "P", "type": "float", "default": 1})", R"({"parameter": "P", "mode": "less", "value": 0.1})",
       [](Animator& a) { a.SetFloat("P", 0.05f); }, true},
      {"float less, default above", R"({"name": "P", "type": "float", "default": 1})",
       R"({"parameter": "P", "mode": "less", "value": 0.1})", [](Animator&) {}, false},
      {"int equals", R"({"name": "P", "type": "int"})", R"({"parameter": "P", "mode": "equals", "value": 2})",
       [](Animator& a) { a.SetInteger("P", 2); }, true},
      {"int equals, other", R"({"name": "P", "type": "int"})", R"({"parameter": "P", "mode": "equals", "value": 2})",
       [](Animator& a) { a.SetInteger("P", 1); }, false},
      {"int notEquals, default", R"({"name": "P", "type": "int", "default": 3})",
       R"({"parameter": "P", "mode": "notEquals", "value": 3})", [](Animator&) {}, false},
      {"int notEquals, changed", R"({"name": "P", "type": "int", "default": 3})",
       R"({"parameter": "P", "mode": "notEquals", "value": 3})", [](Animator& a) { a.SetInteger("P", 4); }, true},
      {"int greater", R"({"name": "P", "type": "int"})", R"({"parameter": "P", "mode": "greater", "value": 1})",
       [](Animator& a) { a.SetInteger("P", 2); }, true},
      {"int less, equal", R"({"name": "P", "type": "int", "default": 5})", R"({"parameter": "P", "mode": "less", "value": 1})",
       [](Animator& a) { a.SetInteger("P", 1); }, false},
      {"int less, below", R"({"name": "P", "type": "int", "default": 5})", R"({"parameter": "P", "mode": "less", "value": 1})",
       [](Animator& a) { a.SetInteger("P", -1); }, true},
      {"bool true", R"({"name": "P", "type": "bool"})", R"({"parameter": "P", "mode": "true"})",
       [](Animator& a) { a.SetBool("P", true); }, true},
      {"bool true, default", R"({"name": "P", "type": "bool"})", R"({"parameter": "P", "mode": "true"})", [](Animator&) {}, false},
      {"bool false, default true", R"({"name": "P", "type": "bool", "default": true})", R"({"parameter": "P", "mode": "false"})",
       [](Animator&) {}, false},
      {"bool false, cleared", R"({"name": "P", "type": "bool", "default": true})", R"({"parameter": "P", "mode": "false"})",
       [](Animator& a) { a.SetBool("P", false); }, true},
      {"trigger set", R"({"name": "P", "type": "trigger"})", R"({"parameter": "P"})", [](Animator& a) { a.SetTrigger("P"); }, true},
      {"trigger set then reset", R"({"name": "P", "type": "trigger"})", R"({"parameter": "P"})",
       [](Animator& a) {
         // Both calls happen between two steps, so the transition is evaluated only after the
         // trigger has been cleared again.
         a.SetTrigger("P");
         a.ResetTrigger("P");
       },
       false},
  };
  // The ASSERT below returns from the whole test, so a row that fails it also ends the rows after
  // it. The trace names the row.
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.label);
    // In the format string doubled braces stand for literal JSON braces. The two single pairs take
    // the parameter and the condition, in that order, so the arguments must not be swapped.
    Animator& a = MakeAnimator(fmt::format(R"({{
      "parameters": [{}],
      "states": [{{"name": "A", "length": 1, "loop": true, "transitions": [{{"to": "B", "conditions": [{}]}}]}},
                 {{"name": "B", "length": 1}}]}})",
                                           c.parameter, c.condition));
    // This step runs on the defaults alone. Still being in A afterwards shows that a later move to
    // B comes from the setter.
    world.Step(0.1f);
    ASSERT_EQ(a.CurrentStateName(), "A");
    c.set(a);
    // The transition has neither an exit time nor a duration, so one step is enough to take it.
    world.Step(0.1f);
    EXPECT_EQ(a.CurrentStateName(), c.taken ? "B" : "A");
  }
}

// Conditions in one list are joined by "and": one that holds does not carry another that fails.
TEST_F(TransitionTest, AllConditionsOfATransitionMustHold) {
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Speed_f", "type": "float"}, {"name": "Death_b", "type": "bool"}],
    "states": [{"name": "A", "length": 1, "transitions": [{"to": "B", "conditions": [
                  {"parameter": "Speed_f", "mode": "greater", "value": 0}, {"parameter": "Death_b", "mode": "false"}]}]},
               {"name": "B", "length": 1}]})");
  // Speed 1 passes "greater 0" from here on, so Death_b alone decides the rest of the test.
  a.SetFloat("Speed_f", 1);
  a.SetBool("Death_b", true);
  Steps(3, 0.1f);
  EXPECT_EQ(a.CurrentStateName(), "A");
  // Speed_f is not set again: values persist between steps, and now both conditions hold in the
  // same step.
  a.SetBool("Death_b", false);
  world.Step(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "B");
}

// For a clip that does not loop, the exit time is a threshold: once passed it stays passed, and
// the conditions may come true at any later time.
TEST_F(TransitionTest, ExitTimeOfAClipPlayedOnceWaitsForThatPointThenHolds) {
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Go_b", "type": "bool"}],
    "states": [{"name": "A", "length": 1, "transitions": [{"to": "B", "exitTime": 0.75}]},
               {"name": "B", "length": 0.5, "transitions": [
                  {"to": "C", "exitTime": 1, "conditions": [{"parameter": "Go_b", "mode": "true"}]}]},
               {"name": "C", "length": 1}]})");
  // 0.7 s of a 1 s clip is just short of the 0.75 exit point. The next step ends at 0.8 and
  // crosses it in mid-frame.
  Steps(7, 0.1f);
  EXPECT_EQ(a.CurrentStateName(), "A");
  EXPECT_NEAR(a.NormalizedTime(), 0.7f, 1e-5f);
  world.Step(0.1f);
  // The clip stops at 0.75 and the remaining 0.05 s play in B.
  EXPECT_EQ(a.CurrentStateName(), "B");
  // Normalized time is a fraction of the state's own length: 0.05 s of a 0.5 s clip is 0.1.
  // Dropping the rest of the frame at the transition would give 0 here.
  EXPECT_NEAR(a.NormalizedTime(), 0.05f / 0.5f, 1e-5f);
  // B's end passes while Go_b is false; the transition then goes as soon as it holds.
  Steps(10, 0.1f);
  EXPECT_EQ(a.CurrentStateName(), "B");
  // The exit point was passed many frames ago, so only the condition is still missing and the very
  // next step moves on.
  a.SetBool("Go_b", true);
  world.Step(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "C");
}

// For a looping clip the exit time is a moment in each loop, not a threshold. A condition that
// comes true after that moment waits for the next loop.
TEST_F(TransitionTest, ExitTimeOfALoopingClipComesOnlyAtThatPointOfEachLoop) {
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Go_b", "type": "bool"}],
    "states": [{"name": "A", "length": 1, "loop": true, "transitions": [
                  {"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "Go_b", "mode": "true"}]}]},
               {"name": "B", "length": 1}]})");
  // After 0.7 s the point at 0.5 lies behind. Were it treated as a threshold, setting Go_b would
  // send the animator to B on the next step.
  Steps(7, 0.1f);  // past this loop's point with the condition false
  a.SetBool("Go_b", true);
  Steps(7, 0.1f);  // 1.4 s: the next loop's point not reached yet
  EXPECT_EQ(a.CurrentStateName(), "A");
  // Normalized time keeps counting across loops: it reads 1.4, not 0.4.
  EXPECT_NEAR(a.NormalizedTime(), 1.4f, 1e-5f);
  // The step runs from 1.4 to 1.6 and crosses 1.5, so 0.1 s is left for B.
  world.Step(0.2f);  // 1.6 s: goes at 1.5
  EXPECT_EQ(a.CurrentStateName(), "B");
  EXPECT_NEAR(a.NormalizedTime(), 0.1f, 1e-5f);
}

// Time left over when a state exits is spent in the next state within the same step, at that
// state's own speed. With a limit of one transition per frame this would end in B.
TEST_F(TransitionTest, OneLongFramePassesThroughSeveralStatesByExitTime) {
  Animator& a = MakeAnimator(R"({
    "states": [{"name": "A", "length": 0.1, "transitions": [{"to": "B", "exitTime": 1}]},
               {"name": "B", "length": 0.1, "speed": 2, "transitions": [{"to": "C", "exitTime": 1}]},
               {"name": "C", "length": 1}]})");
  world.Step(0.25f);  // 0.1 in A, 0.05 in B (at double speed), 0.1 in C
  EXPECT_EQ(a.CurrentStateName(), "C");
  EXPECT_NEAR(a.NormalizedTime(), 0.1f, 1e-5f);
}

// With speed 0 and exit time 0 each state has reached its exit point on entry and uses up none of
// the frame, so only a cap on the transitions per step ends the loop.
TEST_F(TransitionTest, StatesThatHandOverWithoutTimePassingStopAfterABoundedNumberOfTransitions) {
  Animator& a = MakeAnimator(R"({
    "states": [{"name": "A", "length": 1, "speed": 0, "transitions": [{"to": "B", "exitTime": 0}]},
               {"name": "B", "length": 1, "speed": 0, "transitions": [{"to": "A", "exitTime": 0}]}]})");
  // The expected state depends on the cap being even: after 1 hand-over B is current, after 2 A,
  // after 8 A. An odd cap would end in B and this expectation would have to change with it.
  world.Step(0.1f);
  // Eight hand-overs from A end in A; the frame ends rather than spinning.
  EXPECT_EQ(a.CurrentStateName(), "A");
}

// Death has no transition listed in Walk or in Idle; the any-state list alone leads there. Its
// condition is a bool, which stays true after the transition, unlike a trigger.
TEST_F(TransitionTest, AnyStateTransitionLeavesWhicheverStatePlaysButDoesNotRestartItsOwnState) {
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Death_b", "type": "bool"}, {"name": "Next_t", "type": "trigger"}],
    "states": [{"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "Walk", "conditions": [{"parameter": "Next_t"}]}]},
               {"name": "Walk", "length": 1, "loop": true},
               {"name": "Death", "length": 2}],
    "anyStateTransitions": [{"to": "Death", "conditions": [{"parameter": "Death_b", "mode": "true"}]}]})");
  // Leaves the default state first, so that the any-state transition is seen to start from a state
  // other than the initial one.
  a.SetTrigger("Next_t");
  world.Step(0.1f);
  ASSERT_EQ(a.CurrentStateName(), "Walk");
  a.SetBool("Death_b", true);
  // Death plays for all five steps, 0.5 s of its 2 s, which is 0.25. Restarting in every step
  // would leave only the last one, 0.1 / 2 = 0.05.
  Steps(5, 0.1f);
  EXPECT_EQ(a.CurrentStateName(), "Death");
  // Entered on the first of those frames and played on since: not restarted while Death_b holds.
  EXPECT_NEAR(a.NormalizedTime(), 0.5f / 2, 1e-5f);
}

// With canTransitionToSelf the state may be its own target. A trigger limits this to one restart
// per setting, since taking the transition uses it up.
TEST_F(TransitionTest, AnyStateTransitionAllowedToRestartItsStateDoesSoEachTimeItHolds) {
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Hit_t", "type": "trigger"}],
    "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Flinch", "length": 1}],
    "anyStateTransitions": [{"to": "Flinch", "conditions": [{"parameter": "Hit_t"}], "canTransitionToSelf": true}]})");
  a.SetTrigger("Hit_t");
  // The first step enters Flinch and the other three play on undisturbed, giving 0.4. A trigger
  // that stayed set would restart it in each step and leave 0.1.
  Steps(4, 0.1f);
  ASSERT_EQ(a.CurrentStateName(), "Flinch");
  EXPECT_NEAR(a.NormalizedTime(), 0.4f, 1e-5f);
  a.SetTrigger("Hit_t");
  // Without the restart the time would be 0.5. It reads 0.1 because the restart comes first and
  // the whole step then plays from zero.
  world.Step(0.1f);
  EXPECT_NEAR(a.NormalizedTime(), 0.1f, 1e-5f);
}

// Run_t is used by the transitions in both directions, so a trigger that outlived the transition
// it caused would show up at once as a move back.
TEST_F(TransitionTest, ATriggerIsConsumedByTheTransitionThatUsesItAndOnlyThen) {
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Run_t", "type": "trigger"}, {"name": "Armed_b", "type": "bool"}],
    "states": [{"name": "Idle", "length": 1, "loop": true, "transitions": [
                  {"to": "Run", "conditions": [{"parameter": "Run_t"}, {"parameter": "Armed_b", "mode": "true"}]}]},
               {"name": "Run", "length": 1, "loop": true, "transitions": [{"to": "Idle", "conditions": [{"parameter": "Run_t"}]}]}]})");
  a.SetTrigger("Run_t");
  Steps(3, 0.1f);
  // Not taken (Armed_b is false), so the trigger waits.
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  // A trigger is not dropped at the end of a frame: it survived three steps in which only its own
  // half of the conditions held.
  EXPECT_TRUE(a.IsTriggerSet("Run_t"));
  a.SetBool("Armed_b", true);
  // The trigger from before is enough; it is not set again.
  world.Step(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "Run");
  EXPECT_FALSE(a.IsTriggerSet("Run_t"));
  // Consumed: Run's own transition on the same trigger does not send it back.
  Steps(3, 0.1f);
  EXPECT_EQ(a.CurrentStateName(), "Run");
  // Consumption clears only the one setting, so the same trigger can be set again and now drives
  // Run's transition.
  a.SetTrigger("Run_t");
  world.Step(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

// The new state is current from the first step of the fade, so code asking for the state name sees
// B while A is still being blended out.
TEST_F(TransitionTest, ACrossFadeEntersTheNewStateAtOnceAndEndsAfterItsDuration) {
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Go_t", "type": "trigger"}],
    "states": [{"name": "A", "length": 1, "loop": true, "transitions": [{"to": "B", "conditions": [{"parameter": "Go_t"}], "duration": 0.25}]},
               {"name": "B", "length": 1, "loop": true}]})");
  a.SetTrigger("Go_t");
  // Half of the 0.25 s fade. The steps are 0.125 s because two of them add up to 0.25 exactly in
  // binary floating point, so no rounding remainder can keep the fade open after the second.
  world.Step(0.125f);
  EXPECT_EQ(a.CurrentStateName(), "B");
  EXPECT_TRUE(a.IsInTransition());
  world.Step(0.125f);
  EXPECT_FALSE(a.IsInTransition());
}

// Play needs no transition between the two states and takes effect in the call itself: name and
// time are checked before any step.
TEST_F(TransitionTest, PlayJumpsToAStateFromItsStart) {
  Animator& a = MakeAnimator(R"({"states": [{"name": "A", "length": 1, "loop": true}, {"name": "B", "length": 1}]})");
  Steps(3, 0.1f);
  a.Play("B");
  EXPECT_EQ(a.CurrentStateName(), "B");
  EXPECT_EQ(a.NormalizedTime(), 0);
  world.Step(0.1f);
  EXPECT_NEAR(a.NormalizedTime(), 0.1f, 1e-5f);
}

// Both animators hold the same two states in the same order, so only defaultState can make the
// difference.
TEST_F(TransitionTest, DefaultStateIsTheNamedOneOrElseTheFirst) {
  EXPECT_EQ(MakeAnimator(R"({"states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}]})").CurrentStateName(), "A");
  EXPECT_EQ(MakeAnimator(R"({"defaultState": "B", "states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}]})")
                .CurrentStateName(),
            "B");
}

// Deactivation puts back both the default state and the parameters' default values.
TEST_F(TransitionTest, DeactivatingTheObjectStartsTheAnimatorOverButKeepsWhatIsSetWhileInactive) {
  Animator& a = MakeAnimator(R"({
    "parameters": [{"name": "Speed_f", "type": "float", "default": 0.25}, {"name": "GoIn", "type": "trigger"}],
    "states": [{"name": "Hidden", "length": 1, "loop": true, "transitions": [{"to": "In", "conditions": [{"parameter": "GoIn"}]}]},
               {"name": "In", "length": 1}]})");
  a.SetFloat("Speed_f", 3);
  a.SetTrigger("GoIn");
  world.Step(0.1f);
  // Makes sure the animator has left Hidden; otherwise the check after deactivation would pass
  // without anything having been reset.
  ASSERT_EQ(a.CurrentStateName(), "In");
  // The reset happens within this call: state and Speed_f are read back with no step between, and
  // 3 has become the authored 0.25.
  a.gameObject().SetActive(false);
  EXPECT_EQ(a.CurrentStateName(), "Hidden");
  EXPECT_EQ(a.GetFloat("Speed_f"), 0.25f);
  // A panel's way in: activate, then set the trigger.
  a.gameObject().SetActive(true);
  // Set after activation but before the first step. Resetting the parameters as late as that step
  // would lose the trigger and leave the panel in Hidden.
  a.SetTrigger("GoIn");
  world.Step(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "In");
}

}  // namespace
}  // namespace engine::test
