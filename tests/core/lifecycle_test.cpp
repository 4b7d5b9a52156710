// The component lifecycle as a probe sees it: creation and activation across built trees, objects that
// start inactive, reactivation, the frame's steps, and changes made to the scene from inside callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/core/core_test_support.h"

using namespace engine;
using coretest::Probe;
using coretest::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

// Registers the probe type on every call, so tests need no setup of their own and the registration
// has to bear repeating. The label becomes the prefix of the journal lines: a probe labelled "r"
// writes "r.create", "r.update" and so on.
Probe& AddProbe(GameObject& object, const std::string& label) {
  coretest::RegisterProbe();
  return object.AddComponent<Probe>(label);
}

// The object is made dormant and then parented, so nothing of it runs until ActivateTrees reaches
// it through its root. Callers therefore pass only the roots.
GameObject& DormantChild(World& world, GameObject& parent, const std::string& name) {
  GameObject& o = world.CreateDormant(name);
  o.transform().SetParent(&parent.transform(), false);
  return o;
}

class Lifecycle : public ::testing::Test {
 protected:
  // The journal is shared by all tests in the process, and taking it also empties it. The
  // fixture's world dies after the test body, when live probes still write their deactivate and
  // destroy lines; without this call those lines would turn up in the next test's first
  // expectation.
  void SetUp() override { TakeJournal(); }
  World world;
};

}  // namespace

// Builds R > C > G plus a separate root S and brings both roots to life in one call. Creation is
// finished for the whole batch before the first activation, so an activation callback may count on
// every other component of the batch having been created.
TEST_F(Lifecycle, WholeBuiltTreeIsCreatedBeforeAnyOfItIsActivated) {
  GameObject& r = world.CreateDormant("R");
  GameObject& c = DormantChild(world, r, "C");
  GameObject& g = DormantChild(world, c, "G");
  GameObject& s = world.CreateDormant("S");
  AddProbe(r, "r");
  AddProbe(c, "c");
  AddProbe(g, "g");
  AddProbe(s, "s");
  // Each TakeJournal empties the journal, so an expectation covers only what happened since the
  // one before it.
  EXPECT_EQ(TakeJournal(), Lines{}) << "dormant objects run nothing";

  GameObject* roots[] = {&r, &s};
  world.ActivateTrees(roots, 2);
  // s.create comes before r.activate: the two passes span all the roots passed in, not one tree at
  // a time. Within a pass the order is root by root, parent before child.
  EXPECT_EQ(TakeJournal(), (Lines{"r.create", "c.create", "g.create", "s.create",  //
                                  "r.activate", "c.activate", "g.activate", "s.activate"}));

  world.Step(0.1f);
  // First, update and late are whole passes as well: s.first is written before r.update. A
  // first-frame callback thus runs before any update of that frame.
  EXPECT_EQ(TakeJournal(), (Lines{"r.first", "c.first", "g.first", "s.first",     //
                                  "r.update", "c.update", "g.update", "s.update",  //
                                  "r.late", "c.late", "g.late", "s.late"}));
}

// An object that is off when its tree comes to life is passed over altogether, creation included.
// Its components get create at the moment the object first becomes active.
TEST_F(Lifecycle, ObjectsThatStartInactiveAreCreatedAtTheirFirstActivation) {
  GameObject& r = world.CreateDormant("R");
  GameObject& c = DormantChild(world, r, "C");
  GameObject& g = DormantChild(world, c, "G");
  // Only C is switched off. G's own flag stays on, but it lies below C and so stays uncreated with
  // it.
  c.SetActive(false);
  AddProbe(r, "r");
  AddProbe(c, "c");
  AddProbe(g, "g");
  GameObject* root = &r;
  world.ActivateTrees(&root, 1);
  EXPECT_EQ(TakeJournal(), (Lines{"r.create", "r.activate"}));
  world.Step(0.1f);
  EXPECT_EQ(TakeJournal(), (Lines{"r.first", "r.update", "r.late"}));

  c.SetActive(true);
  // Both phases run inside SetActive itself, with no frame needed, and again the whole subtree is
  // created before any of it is activated.
  EXPECT_EQ(TakeJournal(), (Lines{"c.create", "g.create", "c.activate", "g.activate"}));
  world.Step(0.1f);
  // r has had its first frame already and starts at update, while c and g get theirs ahead of all
  // updates, even that of r, which is older.
  EXPECT_EQ(TakeJournal(), (Lines{"c.first", "g.first", "r.update", "c.update", "g.update", "r.late", "c.late", "g.late"}));

  // The same for an object made at run time and switched off before its component was added.
  GameObject& later = world.CreateObject("Later");
  // The order matters: on an object that is active, AddComponent would create and activate the
  // probe at once, and the journal below would not be empty.
  later.SetActive(false);
  AddProbe(later, "later");
  EXPECT_EQ(TakeJournal(), Lines{});
  later.SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"later.create", "later.activate"}));
}

// Create and first happen once in a component's life, while activate and deactivate come back with
// each switch of the object or of a parent above it.
TEST_F(Lifecycle, ReactivatedObjectsAreActivatedAgainButNeverCreatedAgain) {
  Probe& r = coretest::MakeProbe(world, "R", "r");
  GameObject& c = world.CreateObject("C", &r.transform());
  AddProbe(c, "c");
  world.Step(0.1f);
  // Throws away the lines of the build-up and the first frame, so that what follows shows only the
  // effect of the switches.
  TakeJournal();

  r.gameObject().SetActive(false);
  // Switching off a parent reaches the active children too, parent first.
  EXPECT_EQ(TakeJournal(), (Lines{"r.deactivate", "c.deactivate"}));
  world.Step(0.1f);
  EXPECT_EQ(TakeJournal(), Lines{}) << "nothing of an inactive tree runs";

  r.gameObject().SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"r.activate", "c.activate"}));
  world.Step(0.1f);
  EXPECT_EQ(TakeJournal(), (Lines{"r.update", "c.update", "r.late", "c.late"})) << "no second first frame";

  // A child switched off itself stays off when its parent comes back.
  c.SetActive(false);
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(true);
  // c reports one deactivation, its own. When r goes off c is off already, and when r returns c's
  // own flag still holds it back, so neither step adds a line for c.
  EXPECT_EQ(TakeJournal(), (Lines{"c.deactivate", "r.deactivate", "r.activate"}));
}

// What counts is when a component is created, not when its object was made or the component added.
// A probe on an inactive object takes its place in the order only on activation.
TEST_F(Lifecycle, UpdatesRunInCreationOrderNotInTheOrderObjectsWereMade) {
  GameObject& madeFirst = world.CreateObject("MadeFirst");
  madeFirst.SetActive(false);
  AddProbe(madeFirst, "a");
  coretest::MakeProbe(world, "MadeSecond", "b");
  madeFirst.SetActive(true);  // created only now, after b
  TakeJournal();
  world.Step(0.1f);
  // b was created as soon as it was added, a only at SetActive(true), so b leads in all three
  // passes although A's object and probe are older.
  EXPECT_EQ(TakeJournal(), (Lines{"b.first", "a.first", "b.update", "a.update", "b.late", "a.late"}));
}

// A component made inside an update is created and activated on the spot, but joins the frame
// passes only from the next frame on.
TEST_F(Lifecycle, ComponentsMadeDuringAFrameBeginOnTheNextFrame) {
  Probe& a = coretest::MakeProbe(world, "A", "a");
  world.Step(0.1f);
  TakeJournal();
  // The hook stays installed and runs again in the second Step. The flag keeps it from making
  // another pair there, which would add lines to the second expectation.
  bool made = false;
  a.onUpdate = [&](Probe& self) {
    if (made) return;
    made = true;
    // Two cases in one hook: a component on a new object, and one added to the very object whose
    // update is running.
    AddProbe(world.CreateObject("N"), "n");
    AddProbe(self.gameObject(), "m");
  };
  world.Step(0.1f);
  // Neither n nor m gets a late line, although the late pass had not begun when they were made.
  EXPECT_EQ(TakeJournal(), (Lines{"a.update", "n.create", "n.activate", "m.create", "m.activate", "a.late"}));
  world.Step(0.1f);
  // m sits on the same object as a but runs after n, because the order follows creation and not
  // the object.
  EXPECT_EQ(TakeJournal(), (Lines{"n.first", "m.first", "a.update", "n.update", "m.update", "a.late", "n.late", "m.late"}));
}

// ---- changes to the scene from inside callbacks, during a frame ----------------------------------------

namespace {

// Roots a, b (with child b1), c, created in that order, and d, which starts inactive and so has never
// been created. One frame has run, so every created probe is past its first frame.
struct RunningScene {
  World world;
  // Borrowed: the world owns the components. A pointer must not be used once its probe has been
  // destroyed, which is why the suite takes only one frame after the hooks are set.
  Probe *a, *b, *b1, *c, *d;
  RunningScene() {
    a = &coretest::MakeProbe(world, "A", "a");
    b = &coretest::MakeProbe(world, "B", "b");
    b1 = &AddProbe(world.CreateObject("B1", &b->transform()), "b1");
    c = &coretest::MakeProbe(world, "C", "c");
    GameObject& dObject = world.CreateObject("D");
    // Off before the probe is added. The other way round d would be created here, and the case
    // that activates it could not show d.create.
    dObject.SetActive(false);
    d = &AddProbe(dObject, "d");
    world.Step(0.1f);
    TakeJournal();
  }
};

struct FrameChange {
  // Also becomes the test's name in GoogleTest, so it may hold only letters and digits and has to
  // be unique in the table.
  const char* name;
  std::function<void(RunningScene&)> arrange;  // sets hooks; the change happens inside the next frame
  Lines frame;                                 // everything the probes see in that frame
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const FrameChange& c, std::ostream* os) { *os << c.name; }

class ChangesDuringAFrame : public ::testing::TestWithParam<FrameChange> {};

}  // namespace

// arrange only installs hooks, which capture s by reference, and the Step sets them off. There is
// no fixture to empty the journal: the constructor of RunningScene does it, which also drops what
// the previous scene wrote while being torn down.
TEST_P(ChangesDuringAFrame, TakeEffectInTheDocumentedOrder) {
  RunningScene s;
  GetParam().arrange(s);
  s.world.Step(0.1f);
  EXPECT_EQ(TakeJournal(), GetParam().frame);
}

// Read each row against NothingChanges. Destroy takes its target out of the passes at once, but
// deactivate and destroy are reported only after the late pass, all deactivations of a tree before
// its destructions. SetActive(false) reports immediately, so c.deactivate stands right after
// a.update. An object activated mid-frame gets create and activate there, and no update or late in
// that frame. Destroying a component alone leaves the object's children running.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ChangesDuringAFrame,
    ::testing::Values(
        FrameChange{"NothingChanges",
                    [](RunningScene&) {},
                    {"a.update", "b.update", "b1.update", "c.update", "a.late", "b.late", "b1.late", "c.late"}},
        FrameChange{"DestroyingOneThatHasNotUpdatedYet",
                    [](RunningScene& s) { s.a->onUpdate = [&s](Probe&) { s.world.Destroy(s.c->gameObject()); }; },
                    {"a.update", "b.update", "b1.update", "a.late", "b.late", "b1.late", "c.deactivate", "c.destroy"}},
        FrameChange{"DestroyingOneThatAlreadyUpdated",
                    [](RunningScene& s) { s.c->onUpdate = [&s](Probe&) { s.world.Destroy(s.a->gameObject()); }; },
                    {"a.update", "b.update", "b1.update", "c.update", "b.late", "b1.late", "c.late", "a.deactivate",
                     "a.destroy"}},
        FrameChange{"DestroyingAParentTakesItsChildren",
                    [](RunningScene& s) { s.a->onUpdate = [&s](Probe&) { s.world.Destroy(s.b->gameObject()); }; },
                    {"a.update", "c.update", "a.late", "c.late", "b.deactivate", "b1.deactivate", "b.destroy",
                     "b1.destroy"}},
        FrameChange{"DestroyingOnlyAComponent",
                    [](RunningScene& s) { s.a->onUpdate = [&s](Probe&) { s.world.Destroy(*s.b); }; },
                    {"a.update", "b1.update", "c.update", "a.late", "b1.late", "c.late", "b.deactivate", "b.destroy"}},
        FrameChange{"DestroyingItselfInTheLateStep",
                    [](RunningScene& s) { s.c->onLateUpdate = [&s](Probe& self) { s.world.Destroy(self.gameObject()); }; },
                    {"a.update", "b.update", "b1.update", "c.update", "a.late", "b.late", "b1.late", "c.late",
                     "c.deactivate", "c.destroy"}},
        FrameChange{"DeactivatingOneThatHasNotUpdatedYet",
                    [](RunningScene& s) { s.a->onUpdate = [&s](Probe&) { s.c->gameObject().SetActive(false); }; },
                    {"a.update", "c.deactivate", "b.update", "b1.update", "a.late", "b.late", "b1.late"}},
        FrameChange{"DeactivatingThenDestroying",
                    [](RunningScene& s) {
                      s.a->onUpdate = [&s](Probe&) {
                        // Reported here, in the middle of the update pass. At the end of the frame
                        // the destruction finds c already deactivated and adds only c.destroy, so
                        // the pair is never reported twice.
                        s.c->gameObject().SetActive(false);
                        s.world.Destroy(s.c->gameObject());
                      };
                    },
                    {"a.update", "c.deactivate", "b.update", "b1.update", "a.late", "b.late", "b1.late", "c.destroy"}},
        FrameChange{"ActivatingOneThatStartedInactive",
                    [](RunningScene& s) { s.a->onUpdate = [&s](Probe&) { s.d->gameObject().SetActive(true); }; },
                    {"a.update", "d.create", "d.activate", "b.update", "b1.update", "c.update", "a.late", "b.late",
                     "b1.late", "c.late"}},
        FrameChange{"ADeactivationCallbackDestroyingAChild",
                    [](RunningScene& s) {
                      s.a->onUpdate = [&s](Probe&) { s.b->gameObject().SetActive(false); };
                      // Runs while the switch-off is still on its way from b down to b1. b1 is
                      // deactivated by that walk all the same, and its destruction at the end of
                      // the frame adds no second deactivation.
                      s.b->onDeactivate = [&s](Probe&) { s.world.Destroy(s.b1->gameObject()); };
                    },
                    {"a.update", "b.deactivate", "b1.deactivate", "c.update", "a.late", "c.late", "b1.destroy"}}),
    [](const ::testing::TestParamInfo<FrameChange>& info) { return std::string(info.param.name); });

// ---- deactivation from inside creation or activation ----------------------------------------------------

namespace {

struct EarlyChange {
  const char* name;
  // Set on the root's probe; receives the child object.
  std::function<void(Probe& root, GameObject& child)> arrange;
  Lines build;      // what bringing the tree to life shows
  Lines offThenOn;  // what switching the child off and on afterwards shows
};
void PrintTo(const EarlyChange& c, std::ostream* os) { *os << c.name; }

class ChangesWhileATreeComesToLife : public ::testing::TestWithParam<EarlyChange> {};

}  // namespace

// A component never hears of a deactivation it was not activated for, and is activated once per
// activation, however its object is switched while the tree it belongs to is coming to life.
TEST_P(ChangesWhileATreeComesToLife, PairActivationWithDeactivation) {
  // This suite has no SetUp that empties the journal, so lines from an earlier world's teardown
  // are dropped here.
  TakeJournal();
  World world;
  GameObject& root = world.CreateDormant("R");
  GameObject& child = DormantChild(world, root, "C");
  Probe& r = AddProbe(root, "r");
  AddProbe(child, "c");
  // The hooks must be in place before ActivateTrees, since the root's create is the first callback
  // of all.
  GetParam().arrange(r, child);
  GameObject* roots[] = {&root};
  world.ActivateTrees(roots, 1);
  EXPECT_EQ(TakeJournal(), GetParam().build);
  // Shows the state the build left behind. If the child ended up off, this call changes nothing
  // and the journal holds only the lines of switching on.
  child.SetActive(false);
  child.SetActive(true);
  EXPECT_EQ(TakeJournal(), GetParam().offThenOn);
}

// In the first row the child is off before its turn at creation, so both create and activate wait
// for the later switch. In the second it is created but not activated: no deactivation is
// reported, and switching on gives c.activate without another create.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ChangesWhileATreeComesToLife,
    ::testing::Values(
        EarlyChange{"CreationDeactivatesAChildNotYetCreated",
                    [](Probe& r, GameObject& c) { r.onCreate = [&c](Probe&) { c.SetActive(false); }; },
                    {"r.create", "r.activate"},
                    {"c.create", "c.activate"}},
        EarlyChange{"ActivationDeactivatesAChildNotYetActivated",
                    [](Probe& r, GameObject& c) { r.onActivate = [&c](Probe&) { c.SetActive(false); }; },
                    {"r.create", "c.create", "r.activate"},
                    {"c.activate"}},
        EarlyChange{"CreationSwitchesAChildOffAndOn",
                    [](Probe& r, GameObject& c) {
                      // The child comes up ahead of its parent: c.activate stands before
                      // r.activate. The tree's own activation pass must then leave it alone, or
                      // c.activate would show twice.
                      r.onCreate = [&c](Probe&) {
                        c.SetActive(false);
                        c.SetActive(true);
                      };
                    },
                    {"r.create", "c.create", "c.activate", "r.activate"},
                    {"c.deactivate", "c.activate"}}),
    [](const ::testing::TestParamInfo<EarlyChange>& info) { return std::string(info.param.name); });

// ---- destruction outside a frame ------------------------------------------------------------------------

TEST_F(Lifecycle, InactiveObjectsAreDestroyedWithoutADeactivationAndUncreatedOnesSilently) {
  Probe& off = coretest::MakeProbe(world, "Off", "off");
  off.gameObject().SetActive(false);
  GameObject& never = world.CreateObject("Never");
  never.SetActive(false);
  AddProbe(never, "never");
  TakeJournal();
  // Destruction is deferred even when no frame is running, so both objects live on until the next
  // Step ends.
  world.Destroy(off.gameObject());
  world.Destroy(never);
  EXPECT_EQ(TakeJournal(), Lines{}) << "destruction waits for the end of the frame";
  world.Step(0.1f);
  // off had its deactivation when it was switched off, so only destroy is left to report. never
  // was not created, so it has nothing to undo and leaves no line.
  EXPECT_EQ(TakeJournal(), Lines{"off.destroy"});
}

// Uses no fixture, because the world has to end inside the test body for its last lines to be
// read. The inner scope does that; a is still active there, so it gets deactivate before destroy.
TEST(LifecycleTeardown, DestroyingTheWorldDeactivatesThenDestroysEveryComponent) {
  TakeJournal();
  {
    World world;
    coretest::MakeProbe(world, "A", "a");
    world.Step(0.1f);
    TakeJournal();
  }
  EXPECT_EQ(TakeJournal(), (Lines{"a.deactivate", "a.destroy"}));
}
