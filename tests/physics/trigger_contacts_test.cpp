#include <algorithm>
#include <functional>

#include "tests/physics/physics_scene.h"

namespace physics_test {
namespace {

// A Guard-like trigger volume and an invader-like collider that walks into it.
class TriggerVolume : public PhysicsScene {
 protected:
  SphereCollider& guard = AddSphere("Guard", {0, 0, 0}, 2.0f, true);
  SphereCollider& unit = AddSphere("Unit", {10, 0, 0}, 0.5f);
  void SetUp() override {
    Listen(guard.gameObject());
    Listen(unit.gameObject());
  }
  void MoveUnitTo(float x) { unit.transform().localPosition = {x, 0, 0}; }
};

TEST_F(TriggerVolume, EnteringAndLeavingTellBothObjectsOnceEach) {
  Step();
  EXPECT_EQ(TakeLog(), Log{});
  MoveUnitTo(2.4f);  // 2.4 < 2 + 0.5: touching
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Guard+Unit", "Unit+Guard"}));
  MoveUnitTo(0);
  Step();
  Step();
  EXPECT_EQ(TakeLog(), Log{}) << "staying inside tells nothing";
  MoveUnitTo(2.6f);
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Guard-Unit", "Unit-Guard"}));
  EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(TriggerVolume, EveryComponentOfBothObjectsHearsWithBothColliders) {
  ContactLog& second = Listen(guard.gameObject());
  MoveUnitTo(1);
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Guard+Unit", "Guard+Unit", "Unit+Guard"}));
  ASSERT_EQ(second.begins.size(), 1u);
  EXPECT_EQ(second.begins[0].other, &unit.gameObject());
  EXPECT_EQ(second.begins[0].otherCollider, &unit);
  EXPECT_EQ(second.begins[0].ownCollider, &guard);
  ContactLog& unitSide = *unit.gameObject().GetComponent<ContactLog>();
  ASSERT_EQ(unitSide.begins.size(), 1u);
  EXPECT_EQ(unitSide.begins[0].other, &guard.gameObject());
  EXPECT_EQ(unitSide.begins[0].otherCollider, &guard);
  EXPECT_EQ(unitSide.begins[0].ownCollider, &unit);
}

// Ways of leaving the simulation while inside: each ends the contact at once, told to both sides.
struct Leaving {
  const char* name;
  std::function<void(World&, SphereCollider& unit)> leave;
  bool tellsBeforeNextStep;  // destruction is deferred to the end of the frame
};

class LeavingWhileInside : public TriggerVolume, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingWhileInside, EndsTheContactForBothSides) {
  MoveUnitTo(1);
  Step();
  TakeLog();
  GetParam().leave(world, unit);
  if (!GetParam().tellsBeforeNextStep) {
    EXPECT_EQ(TakeLog(), Log{});
    Step();
  }
  EXPECT_EQ(TakeLog(), (Log{"Guard-Unit", "Unit-Guard"}));
  EXPECT_EQ(physics.ContactCount(), 0u);
  Step();
  EXPECT_EQ(TakeLog(), Log{}) << "no second end";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWhileInside,
    ::testing::Values(
        Leaving{"DisableCollider", [](World&, SphereCollider& u) { u.SetEnabled(false); }, true},
        Leaving{"DeactivateObject", [](World&, SphereCollider& u) { u.gameObject().SetActive(false); }, true},
        Leaving{"DeactivateParent",
                [](World& w, SphereCollider& u) {
                  GameObject& parent = w.CreateObject("Parent");
                  u.transform().SetParent(&parent.transform());
                  parent.SetActive(false);
                },
                true},
        Leaving{"DestroyObject", [](World& w, SphereCollider& u) { w.Destroy(u.gameObject()); }, false},
        Leaving{"DestroyCollider", [](World& w, SphereCollider& u) { w.Destroy(u); }, false}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

TEST_F(TriggerVolume, ComingBackAfterADisableBeginsAgain) {
  MoveUnitTo(1);
  Step();
  unit.SetEnabled(false);
  Step();
  unit.SetEnabled(true);
  EXPECT_EQ(TakeLog(), (Log{"Guard+Unit", "Unit+Guard", "Guard-Unit", "Unit-Guard"}));
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Guard+Unit", "Unit+Guard"}));
  unit.gameObject().SetActive(false);
  unit.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Guard-Unit", "Unit-Guard", "Guard+Unit", "Unit+Guard"}));
}

TEST_F(TriggerVolume, DisablingTheTriggerSideEndsItToo) {
  MoveUnitTo(1);
  Step();
  TakeLog();
  guard.SetEnabled(false);
  EXPECT_EQ(TakeLog(), (Log{"Guard-Unit", "Unit-Guard"}));
}

TEST_F(PhysicsScene, OnlyPairsWithATriggerTouchAndNeverOnOneObject) {
  Listen(AddSphere("SolidA", {0, 0, 0}, 1).gameObject());
  Listen(AddSphere("SolidB", {0.5f, 0, 0}, 1).gameObject());
  SphereCollider& t1 = AddSphere("TriggerA", {0, 0, 0.5f}, 1, true);
  Listen(t1.gameObject());
  // A second collider on the trigger's own object overlaps it but is never its contact.
  t1.gameObject().AddComponent<SphereCollider>().radius = 3;
  Step();
  Log told = TakeLog();
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, (Log{"SolidA+TriggerA", "SolidB+TriggerA", "TriggerA+SolidA", "TriggerA+SolidB"}));
}

TEST_F(PhysicsScene, TwoTriggersTouchEachOther) {
  Listen(AddSphere("A", {0, 0, 0}, 1, true).gameObject());
  Listen(AddSphere("B", {1.5f, 0, 0}, 1, true).gameObject());
  Step();
  EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
}

TEST_F(PhysicsScene, NoticesFollowTheOrderCollidersWereMadeIn) {
  // Made D, C, B, A but A, B, C switched on again in that order: the made order decides.
  AddSphere("D", {10, 0, 0}, 0.5f);
  SphereCollider& c = AddSphere("C", {0, 0, 0}, 0.5f);
  SphereCollider& b = AddSphere("B", {0, 0, 0}, 0.5f);
  SphereCollider& a = AddSphere("A", {0, 0, 0}, 0.5f);
  for (SphereCollider* s : {&a, &b, &c}) s->gameObject().SetActive(false);
  for (SphereCollider* s : {&a, &b, &c}) s->gameObject().SetActive(true);
  SphereCollider& gate = AddSphere("Gate", {0, 0, 0}, 1, true);
  Listen(gate.gameObject());
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Gate+C", "Gate+B", "Gate+A"}));
  // Within one step, what ended is told before what began.
  gate.transform().localPosition = {10, 0, 0};
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Gate-C", "Gate-B", "Gate-A", "Gate+D"}));
}

// A handler that switches a collider off while it is being told.
struct DisableOnBegin : Component {
  Collider* target = nullptr;
  void OnTriggerBegin(const TriggerContact&) override {
    if (target) target->SetEnabled(false);
  }
};

TEST_F(TriggerVolume, AHandlerEndingTheContactLetsTheBeginFinishFirst) {
  // The Guard hears first and switches the unit off: the unit still hears the begin, then both the end.
  guard.gameObject().AddComponent<DisableOnBegin>().target = &unit;
  MoveUnitTo(1);
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Guard+Unit", "Unit+Guard", "Guard-Unit", "Unit-Guard"}));
}

TEST_F(TriggerVolume, ABeginNotYetToldIsDroppedWhenItsPairComesApart) {
  // The unit enters two volumes in one step; the first one's handler switches the unit off before
  // the second begin went out, so the second volume hears neither begin nor end.
  guard.radius = 1;
  SphereCollider& second = AddSphere("Second", {2.4f, 0, 0}, 1.0f, true);  // touches the unit only
  Listen(second.gameObject());
  guard.gameObject().AddComponent<DisableOnBegin>().target = &unit;
  MoveUnitTo(1);
  Step();
  EXPECT_EQ(TakeLog(), (Log{"Guard+Unit", "Unit+Guard", "Guard-Unit", "Unit-Guard"}));
  EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST(PhysicsSystemMembership, CollidersRunningBeforeTheSystemJoinIt) {
  World world;
  GameObject& volume = world.CreateObject("Volume");
  volume.AddComponent<SphereCollider>().isTrigger = true;
  GameObject& unit = world.CreateObject("Unit");
  unit.AddComponent<SphereCollider>();
  GameObject& off = world.CreateObject("Off");
  off.AddComponent<SphereCollider>().SetEnabled(false);
  PhysicsSystem physics(world);
  EXPECT_EQ(PhysicsSystem::Of(world), &physics);
  EXPECT_EQ(physics.ColliderCount(), 2u);
  world.Step(1 / 60.f);
  EXPECT_EQ(physics.ContactCount(), 1u);
}

TEST(PhysicsSystemMembership, ASystemGoingFirstLeavesItsCollidersSafe) {
  World world;
  GameObject& unit = world.CreateObject("Unit");
  SphereCollider& collider = unit.AddComponent<SphereCollider>();
  {
    PhysicsSystem physics(world);
    world.Step(1 / 60.f);
  }
  EXPECT_EQ(PhysicsSystem::Of(world), nullptr);
  collider.SetEnabled(false);
  unit.SetActive(false);
  world.Step(1 / 60.f);
}

}  // namespace
}  // namespace physics_test
