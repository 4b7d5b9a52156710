// Instantiation: the copy's name, its authored values, references remapped into the copy (fields,
// lists and callback lists), placement, and the lifecycle of the copied tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "tests/core/core_test_support.h"

using namespace engine;
using coretest::Probe;
using coretest::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

// Carries references in each form a copy has to remap: to an object, to a component, in a list,
// and inside a callback list. It writes nothing to the journal, so only the probes appear in the
// expected lines.
struct Linker : Component {
  std::string label;
  Ref<GameObject> target;
  Ref<Probe> buddy;
  std::vector<Ref<GameObject>> group;
  CallbackList onUse;
  void Use() {}
};

// Registers Probe too, since the references and callback entries of a Linker lead to probes.
void RegisterLinker() {
  static const bool registered = [] {
    coretest::RegisterProbe();
    TypeRegistry::Global()
        .Component<Linker>("Linker")
        .Field("Label", &Linker::label)
        .Field("Target", &Linker::target)
        .Field("Buddy", &Linker::buddy)
        .Field("Group", &Linker::group)
        .Field("OnUse", &Linker::onUse)
        .Operation("Use", &Linker::Use);
    return true;
  }();
  (void)registered;
}

// Tower (probe "tower", Linker) with children Barrel (probe "barrel") and Flag (inactive, probe
// "flag"); Outside is a separate root the Linker also points at.
class Instantiate : public ::testing::Test {
 protected:
  // Builds the tree in a world that then runs one frame, so that each test copies objects already
  // in use and finds an empty journal.
  void SetUp() override {
    RegisterLinker();
    outside = &coretest::MakeProbe(world, "Outside", "outside");
    towerProbe = &coretest::MakeProbe(world, "Tower", "tower");
    tower = &towerProbe->gameObject();
    tower->transform().localPosition = {1, 2, 3};
    GameObject& barrelObject = world.CreateObject("Barrel", &tower->transform());
    barrelObject.transform().localPosition = {0, 1, 0};
    barrel = &barrelObject.AddComponent<Probe>("barrel");
    GameObject& flag = world.CreateObject("Flag", &tower->transform());
    // Made inactive before it gets its Probe. On an active object the probe would be created at
    // once, and the test of inactive parts needs one that has never been created.
    flag.SetActive(false);
    flag.AddComponent<Probe>("flag");
    linker = &tower->AddComponent<Linker>();
    linker->label = "authored";
    linker->target = &barrelObject;
    linker->buddy = barrel;
    // One entry lies inside the tree and one outside, so a copy must change the first and keep the
    // second.
    linker->group = {&barrelObject, &outside->gameObject()};
    linker->onUse.Add(barrelObject, "Ping");
    // The target lies outside the tree and the argument is the id of an object inside it, so
    // within a single entry one must stay and the other must change.
    linker->onUse.Add(outside->gameObject(), "Say", barrelObject.Id());
    world.Step(0.1f);
    TakeJournal();
  }
  World world;
  Probe *outside, *towerProbe, *barrel;
  GameObject* tower;
  Linker* linker;
};

}  // namespace

TEST_F(Instantiate, NamesTheCopyAfterTheOriginalAndKeepsItsChildrensNames) {
  GameObject& copy = world.Instantiate(*tower);
  EXPECT_EQ(copy.name, "Tower(Clone)");
  EXPECT_EQ(copy.transform().ChildCount(), 2);
  EXPECT_NE(copy.transform().Find("Barrel"), nullptr);
  EXPECT_NE(copy.transform().Find("Flag"), nullptr);
  EXPECT_EQ(tower->name, "Tower");
  // The suffix also tells the two trees apart in a path: "Tower/Barrel" is the original,
  // "Tower(Clone)/Barrel" the copy.
  EXPECT_EQ(world.FindObject("Tower(Clone)/Barrel"), &copy.transform().Find("Barrel")->gameObject());
}

TEST_F(Instantiate, RemapsReferencesInsideTheCopyAndKeepsThoseOutsideIt) {
  GameObject& copy = world.Instantiate(*tower);
  GameObject& copyBarrel = copy.transform().Find("Barrel")->gameObject();
  Linker* l = copy.GetComponent<Linker>();
  ASSERT_NE(l, nullptr);
  // Makes sure the checks below read the copy's Linker and not the original's, which would still
  // point at the original Barrel.
  ASSERT_NE(l, linker);
  EXPECT_EQ(l->label, "authored");
  EXPECT_EQ(l->target.Get(), &copyBarrel);
  // A component reference is remapped to the matching component on the copied object.
  EXPECT_EQ(l->buddy.Get(), copyBarrel.GetComponent<Probe>());
  ASSERT_EQ(l->group.size(), 2u);
  EXPECT_EQ(l->group[0].Get(), &copyBarrel);
  EXPECT_EQ(l->group[1].Get(), &outside->gameObject());

  // The original still points into itself.
  EXPECT_EQ(linker->target.Get(), &barrel->gameObject());
  EXPECT_EQ(linker->buddy.Get(), barrel);
}

TEST_F(Instantiate, RemapsCallbackListTargetsAndObjectArguments) {
  GameObject& copy = world.Instantiate(*tower);
  GameObject& copyBarrel = copy.transform().Find("Barrel")->gameObject();
  const auto& entries = copy.GetComponent<Linker>()->onUse.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].target.Get(), &copyBarrel);
  EXPECT_EQ(entries[0].operation, "Ping");
  EXPECT_EQ(entries[1].target.Get(), &outside->gameObject());
  // The argument is a plain id and not a Ref, yet it too must become the id of the copied Barrel.
  // Left alone, the copy would pass the original's Barrel.
  EXPECT_EQ(entries[1].arg, OperationArg{copyBarrel.Id()});
  EXPECT_EQ(linker->onUse.Entries()[0].target.Get(), &barrel->gameObject()) << "the original's list is untouched";
}

TEST_F(Instantiate, CreatesTheWholeCopyBeforeActivatingItAndLeavesInactivePartsUncreated) {
  GameObject& copy = world.Instantiate(*tower);
  // Both creates come before the first activate, so a component being activated can count on the
  // rest of its tree having been created. Flag is inactive and writes neither line.
  EXPECT_EQ(TakeJournal(), (Lines{"tower.create", "barrel.create", "tower.activate", "barrel.activate"}));
  GameObject& flag = copy.transform().Find("Flag")->gameObject();
  EXPECT_FALSE(flag.ActiveSelf());
  flag.SetActive(true);
  // The creation held back until now happens on the first activation, in the same call and ahead
  // of the activate line.
  EXPECT_EQ(TakeJournal(), (Lines{"flag.create", "flag.activate"}));
}

TEST_F(Instantiate, UnderAParentKeepsTheOriginalsLocalPlacement) {
  GameObject& holder = world.CreateObject("Holder");
  holder.transform().localPosition = {10, 0, 0};
  GameObject& copy = world.Instantiate(*tower, &holder.transform());
  EXPECT_EQ(copy.transform().Parent(), &holder.transform());
  EXPECT_EQ(copy.transform().localPosition, (Vec3{1, 2, 3}));
  // The local position is taken over as it is, so the holder's 10 is added to x: 10 + 1 = 11.
  EXPECT_EQ(copy.transform().Position(), (Vec3{11, 2, 3}));
}

TEST_F(Instantiate, AtAPositionPlacesTheCopyThereInTheWorld) {
  GameObject& holder = world.CreateObject("Holder");
  holder.transform().localPosition = {10, 0, 0};
  GameObject& copy = world.Instantiate(*tower, {5, 0, 5}, Quat::Identity(), &holder.transform());
  // The given position counts in the world and replaces the original's (1, 2, 3). Under a holder
  // at x = 10 the copy needs a local x of -5 to stand at 5.
  EXPECT_EQ(copy.transform().Position(), (Vec3{5, 0, 5}));
  // Barrel keeps its local offset of (0, 1, 0) from the copy.
  EXPECT_EQ(copy.transform().Find("Barrel")->Position(), (Vec3{5, 1, 5}));
}
