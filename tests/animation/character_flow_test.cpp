// A character controller of the kind the game's characters play (character_controller.json, beside
// this file), driven as the game's character presets drive it: walking, running, fighting with a blow
// event each swing, dying one of two ways, rising again, and being restored. The presets below set the
// same parameters, in the same order, as the game's.
#include <cmath>
#include <filesystem>

#include "engine/core/content_library.h"
#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

void SFRun(Animator& a) {
  a.SetFloat("Speed_f", 1);
  a.SetInteger("WeaponType_int", 0);
  a.SetTrigger("Run_t");
}
void SFWalk(Animator& a) {
  a.SetFloat("Speed_f", 0.5f);
  a.SetInteger("WeaponType_int", 0);
}
void SFCombat(Animator& a, int weaponType, int meleeType) {
  a.SetFloat("Speed_f", 0);
  a.SetInteger("WeaponType_int", weaponType);
  a.SetInteger("MeleeType_int", meleeType);
  a.SetTrigger("Melee_t");
}
void SFDie(Animator& a, int deathType) {
  a.SetInteger("DeathType_int", deathType);
  a.SetInteger("WeaponType_int", 0);
  a.SetBool("Death_b", true);
  a.SetBool("Resurection_b", false);
  a.SetFloat("Speed_f", 0);
}
void SFResurection(Animator& a) { a.SetBool("Resurection_b", true); }
void SFHidle(Animator& a) {
  a.transform().localPosition = {};
  a.transform().localRotation = Quat::Identity();
  a.SetFloat("Speed_f", 0);
  a.SetInteger("WeaponType_int", 0);
  a.SetBool("Death_b", false);
  a.SetBool("Resurection_b", false);
}
void SFHealOnce(Animator& a) {
  a.SetInteger("Effect_int", 0);
  a.SetTrigger("Effect_t");
}

// What sits on a character's animated child: relays the blow and the end of the rise, as the game's
// relay does; the rise's end restores the character (idle preset) as the game does.
struct CharacterRelay : Component {
  int blows = 0;
  int risen = 0;
  void EventMeleeOneHanded() { ++blows; }
  void EventResurection() {
    ++risen;
    SFHidle(*gameObject().GetComponent<Animator>());
  }
};

class CharacterFlowTest : public AnimationTest {
 protected:
  CharacterFlowTest() {
    TypeRegistry::Global()
        .Component<CharacterRelay>("CharacterRelay")
        .Operation("EventMeleeOneHanded", &CharacterRelay::EventMeleeOneHanded)
        .Operation("EventResurection", &CharacterRelay::EventResurection);
    const std::filesystem::path folder = std::filesystem::path(SKELVANE_SOURCE_DIR) / "tests" / "animation";
    controller = ReadAnimatorController(ContentLibrary::ReadJson(folder / "character_controller.json", folder),
                                        "Character", "character_controller.json");
    GameObject& soldier = world.CreateObject("Soldier");
    body = &world.CreateObject("Body", &soldier.transform());
    relay = &body->AddComponent<CharacterRelay>();
    animator = &body->AddComponent<Animator>();
    animator->SetController(controller);
  }
  void Seconds(float seconds, float frame = 1 / 60.0f) { Steps(static_cast<int>(seconds / frame + 0.5f), frame); }
  std::string State() const { return animator->CurrentStateName(); }
  // How closely the body is turned as the Euler angles say: 1 when exactly.
  float Turned(Vec3 euler) const {
    return std::fabs(Dot(body->transform().localRotation, Quat::FromEulerDegrees(euler)));
  }

  AnimatorControllerHandle controller;
  GameObject* body = nullptr;
  CharacterRelay* relay = nullptr;
  Animator* animator = nullptr;
};

TEST_F(CharacterFlowTest, EveryPresetFindsItsParametersAndLocomotionFollowsTheSpeed) {
  testsupport::LogCapture logged;
  SFWalk(*animator);
  Seconds(0.5f);
  EXPECT_EQ(State(), "Walk");
  SFRun(*animator);
  Seconds(0.5f);
  EXPECT_EQ(State(), "Run");
  EXPECT_FALSE(animator->IsTriggerSet("Run_t"));
  SFWalk(*animator);
  Seconds(0.5f);
  EXPECT_EQ(State(), "Walk");
  SFHealOnce(*animator);  // no clip of its own: it must not disturb what plays
  SFHidle(*animator);
  Seconds(0.5f);
  EXPECT_EQ(State(), "Idle");
  SFDie(*animator, 1);
  SFResurection(*animator);
  SFCombat(*animator, 1, 0);
  EXPECT_EQ(logged.Texts(LogSeverity::Warning), std::vector<std::string>{});
}

TEST_F(CharacterFlowTest, CombatStrikesOnceEverySwingWhateverTheFrameRateAndStopsWhenTheCharacterMovesOn) {
  struct Case {
    const char* label;
    int meleeType;
    const char* state;
    float frame;
    float speed;  // playback speed, as a slowing spell sets it
  };
  const Case cases[] = {
      {"stab, 60 fps", 0, "AttackStab", 1 / 60.0f, 1},
      {"on hand, 60 fps", 1, "AttackOnHand", 1 / 60.0f, 1},
      {"on hand, long frames", 1, "AttackOnHand", 1 / 3.0f, 1},
      {"on hand, half speed", 1, "AttackOnHand", 1 / 30.0f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    body->SetActive(false);  // starts the animator over
    body->SetActive(true);
    relay->blows = 0;
    animator->speed = c.speed;
    SFWalk(*animator);
    Seconds(0.5f, c.frame);
    SFCombat(*animator, 2, c.meleeType);
    // Three swings of a one-second clip, the third blow (just before the swing's middle) included.
    Seconds(3 / c.speed, c.frame);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(relay->blows, 3);
    SFRun(*animator);
    Seconds(2, c.frame);
    EXPECT_EQ(State(), "Run");
    EXPECT_EQ(relay->blows, 3);
  }
}

TEST_F(CharacterFlowTest, AGuardWhoseTargetFellGoesBackToIdleAndStopsStriking) {
  SFCombat(*animator, 1, 1);
  Seconds(1.5f);
  ASSERT_EQ(relay->blows, 2);
  SFHidle(*animator);
  Seconds(2);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(relay->blows, 2);
}

TEST_F(CharacterFlowTest, DyingPlaysTheChosenFallOnceAndLiesStillThenRisingStandsUpAndCallsTheEnd) {
  struct Case {
    int deathType;
    const char* death;
    const char* rise;
    Vec3 lying;  // Euler degrees of the fallen body
  };
  const Case cases[] = {{1, "Death1", "Rise1", {-90, 0, 0}}, {2, "Death2", "Rise2", {0, 0, 90}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.death);
    body->SetActive(false);
    body->SetActive(true);
    relay->risen = 0;
    SFCombat(*animator, 1, 1);
    Seconds(0.3f);
    // A dying soldier first loses its target, which sets it running, then dies: in the same frame.
    SFRun(*animator);
    SFDie(*animator, c.deathType);
    Seconds(3);
    EXPECT_EQ(State(), c.death);
    EXPECT_NEAR(animator->NormalizedTime(), 3 / 0.8f, 1e-3f);  // entered once, never restarted
    EXPECT_NEAR(Turned(c.lying), 1, 1e-5f);
    SFResurection(*animator);
    Seconds(1);
    EXPECT_EQ(State(), c.rise);
    EXPECT_EQ(relay->risen, 0);
    Seconds(1);
    EXPECT_EQ(relay->risen, 1);
    // Standing, and not sent running by the trigger left over from before the fall.
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(Turned({0, 0, 0}), 1, 1e-5f);
  }
}

TEST_F(CharacterFlowTest, AFallenGuardRestoredWithoutRisingStandsAtOnce) {
  SFDie(*animator, 1);
  Seconds(2);
  ASSERT_EQ(State(), "Death1");
  SFHidle(*animator);
  Seconds(0.5f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_NEAR(Turned({0, 0, 0}), 1, 1e-5f);
}

}  // namespace
}  // namespace engine::test
