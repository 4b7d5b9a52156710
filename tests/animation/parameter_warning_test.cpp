// Setting a parameter the controller does not have: one warning per animator and name, no change.
#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

using ParameterWarningTest = AnimationTest;

// The default of Speed_f, 0.5, is below the 2 that leads to "Run", so the state also shows whether
// a rejected value got through.
constexpr const char* kCharacter = R"({
  "parameters": [{"name": "Speed_f", "type": "float", "default": 0.5}, {"name": "WeaponType_int", "type": "int"},
                 {"name": "Death_b", "type": "bool"}, {"name": "Run_t", "type": "trigger"}],
  "states": [{"name": "Idle", "length": 1, "loop": true, "transitions": [
                {"to": "Run", "conditions": [{"parameter": "Speed_f", "mode": "greater", "value": 2}]}]},
             {"name": "Run", "length": 1, "loop": true}]})";

TEST_F(ParameterWarningTest, AnUnknownParameterIsReportedOncePerAnimatorAndNameAndChangesNothing) {
  testsupport::LogCapture logged;
  GameObject& guard = world.CreateObject("Guard");
  Animator& a = MakeAnimator(kCharacter, &guard);
  // 5 and 6 are both above the threshold of 2. If either reached Speed_f, the step below would
  // move to "Run".
  a.SetFloat("Speed", 5);
  a.SetFloat("Speed", 6);
  // Reports are remembered by name, not by setter: "Speed" has already been reported through
  // SetFloat, so SetBool and SetTrigger stay silent. "Weapon" is a new name and gets its own
  // warning.
  a.SetBool("Speed", true);
  a.SetTrigger("Speed");
  a.SetInteger("Weapon", 1);
  // Conditions are tested while stepping, so the state proves nothing before this.
  world.Step(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_EQ(a.GetFloat("Speed_f"), 0.5f);
  EXPECT_EQ(a.GetInteger("WeaponType_int"), 0);
  EXPECT_EQ(logged.Texts(LogSeverity::Warning), (std::vector<std::string>{
                                "Guard: Animator.SetFloat(\"Speed\"): controller \"Test\" has no such parameter",
                                "Guard: Animator.SetInteger(\"Weapon\"): controller \"Test\" has no such parameter",
                            }));
  // Another animator reports the same name again.
  Animator& other = MakeAnimator(kCharacter, &world.CreateObject("King"));
  other.SetFloat("Speed", 1);
  // The list still holds the first two warnings, so the King's is the third, at index 2. What one
  // animator has reported does not silence another.
  ASSERT_EQ(logged.Texts(LogSeverity::Warning).size(), 3u);
  EXPECT_EQ(logged.Texts(LogSeverity::Warning)[2], "King: Animator.SetFloat(\"Speed\"): controller \"Test\" has no such parameter");
}

TEST_F(ParameterWarningTest, AParameterOfAnotherTypeIsReportedOnceAndChangesNothing) {
  testsupport::LogCapture logged;
  Animator& a = MakeAnimator(kCharacter, &world.CreateObject("Guard"));
  a.SetInteger("Speed_f", 3);
  // The same name again, with another wrong type, adds no second warning.
  a.SetTrigger("Speed_f");
  a.SetFloat("Death_b", 1);
  // Nothing is converted: the 3 does not become 3.0 in the float, and the 1 does not become true
  // in the bool.
  EXPECT_EQ(a.GetFloat("Speed_f"), 0.5f);
  EXPECT_FALSE(a.GetBool("Death_b"));
  EXPECT_EQ(logged.Texts(LogSeverity::Warning), (std::vector<std::string>{
                                "Guard: Animator.SetInteger(\"Speed_f\"): the parameter is a float, not an int",
                                "Guard: Animator.SetFloat(\"Death_b\"): the parameter is a bool, not a float",
                            }));
}

TEST_F(ParameterWarningTest, AnAnimatorWithoutAControllerReportsWhatIsSetOnIt) {
  testsupport::LogCapture logged;
  Animator& a = world.CreateObject("Guard").AddComponent<Animator>();
  a.SetTrigger("Run_t");
  a.SetTrigger("Run_t");
  a.Play("Run");
  // Stepping an animator that has no controller must work too, and it leaves the state name empty.
  world.Step(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "");
  EXPECT_EQ(logged.Texts(LogSeverity::Warning), (std::vector<std::string>{
                                "Guard: Animator.SetTrigger(\"Run_t\"): no controller is playing",
                                "Guard: Animator.Play(\"Run\"): no controller is playing",
                            }));
}

TEST_F(ParameterWarningTest, PlayingAnUnknownStateIsReportedOnceAndKeepsTheCurrentState) {
  testsupport::LogCapture logged;
  Animator& a = MakeAnimator(kCharacter, &world.CreateObject("Guard"));
  a.Play("Runn");
  a.Play("Runn");
  // A failed Play neither restarts nor leaves the current state, and the second call adds no
  // warning.
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_EQ(logged.Texts(LogSeverity::Warning), (std::vector<std::string>{"Guard: Animator.Play(\"Runn\"): controller \"Test\" has no such state"}));
}

TEST_F(ParameterWarningTest, AnotherControllerMayLackWhatTheLastOneHad) {
  testsupport::LogCapture logged;
  Animator& a = MakeAnimator(kCharacter, &world.CreateObject("Guard"));
  // Unknown to the first controller, so this is the first of the two warnings.
  a.SetFloat("Jump_f", 1);
  a.SetController(Controller(R"({"parameters": [{"name": "Jump_f", "type": "float"}], "states": [{"name": "A", "length": 1}]})"));
  // The new controller has this parameter, so the call works and says nothing. The earlier failure
  // under the same name must not block it.
  a.SetFloat("Jump_f", 1);
  // Here it is the other way round: the first controller had Speed_f and the new one lacks it,
  // which must be noticed.
  a.SetFloat("Speed_f", 1);
  EXPECT_EQ(a.GetFloat("Jump_f"), 1);
  EXPECT_EQ(logged.Texts(LogSeverity::Warning), (std::vector<std::string>{
                                "Guard: Animator.SetFloat(\"Jump_f\"): controller \"Test\" has no such parameter",
                                "Guard: Animator.SetFloat(\"Speed_f\"): controller \"Test\" has no such parameter",
                            }));
}

}  // namespace
}  // namespace engine::test
