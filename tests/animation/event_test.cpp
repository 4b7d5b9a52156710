// Animation events: which operations are called, with what, in which frame and in what order.
#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

using EventTest = AnimationTest;

// A call reduced to its text and frame, so that a whole run can be compared as one list. The
// defaulted operator== is what lets the vectors be compared.
struct Fired {
  std::string text;
  uint64_t frame;
  bool operator==(const Fired&) const = default;
};

std::vector<Fired> FiredBy(const EventRecorder& r) {
  std::vector<Fired> out;
  for (const auto& c : r.calls) out.push_back({c.text, c.frame});
  return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fired. A
// failed comparison then prints entries such as "Say(end)@4".
void PrintTo(const Fired& f, std::ostream* os) { *os << f.text << "@" << f.frame; }

TEST_F(EventTest, ALoopingClipFiresItsEventsAtTheStartAndTheEndOfEveryLoop) {
  GameObject& o = world.CreateObject("Guard");
  EventRecorder& r = o.AddComponent<EventRecorder>();
  // The events are listed out of time order, and the expected calls follow their times, not their
  // places in the list.
  MakeAnimator(R"({"states": [{"name": "Walk", "length": 0.5, "loop": true, "events": [
                    {"time": 0.5, "operation": "Say", "arg": "end"},
                    {"time": 0, "operation": "Say", "arg": "start"},
                    {"time": 0.25, "operation": "Say", "arg": "step"}]}]})",
               &o);
  Steps(9, 0.125f);  // exact binary steps: loop ends fall exactly on frames 4 and 8
  // An event at time 0 fires in the first frame. When a loop ends exactly on a frame, its end and
  // the start of the next loop both fire in that frame, end first.
  EXPECT_EQ(FiredBy(r), (std::vector<Fired>{{"Say(start)", 1},
                                            {"Say(step)", 2},
                                            {"Say(end)", 4},
                                            {"Say(start)", 4},
                                            {"Say(step)", 6},
                                            {"Say(end)", 8},
                                            {"Say(start)", 8}}));
}

TEST_F(EventTest, AClipPlayedOnceFiresEachEventOnceIncludingItsStartAndEnd) {
  GameObject& o = world.CreateObject("Panel");
  EventRecorder& r = o.AddComponent<EventRecorder>();
  MakeAnimator(R"({"states": [{"name": "In", "length": 0.5, "events": [
                    {"time": 0, "operation": "Say", "arg": "start"}, {"time": 0.5, "operation": "Say", "arg": "end"}]}]})",
               &o);
  // 1.5 s is three times the clip. The end fires in frame 4, when 0.5 s is reached, and holding
  // the last pose for eight more frames must not fire it again.
  Steps(12, 0.125f);
  EXPECT_EQ(FiredBy(r), (std::vector<Fired>{{"Say(start)", 1}, {"Say(end)", 4}}));
}

TEST_F(EventTest, OneLongFrameFiresEveryEventItCrossesInOrderAcrossLoopsAndStates) {
  GameObject& o = world.CreateObject("Knight");
  EventRecorder& r = o.AddComponent<EventRecorder>();
  MakeAnimator(R"({"states": [
      {"name": "Swing", "length": 0.1, "events": [{"time": 0.1, "operation": "Say", "arg": "swing end"},
                                                  {"time": 0.05, "operation": "Say", "arg": "blow"}],
       "transitions": [{"to": "Step", "exitTime": 1}]},
      {"name": "Step", "length": 0.1, "loop": true, "events": [{"time": 0, "operation": "Say", "arg": "step"}]}]})",
               &o);
  world.Step(0.33f);  // 0.1 in Swing, then Step loops at 0.1, 0.2 and 0.3
  // After Swing's 0.1 s, 0.23 s are left for Step: it fires on entry and at each of the two loop
  // starts that follow, three times in all. Swing's events come first, by time, although "swing
  // end" is listed before "blow".
  EXPECT_EQ(r.Texts(), (std::vector<std::string>{"Say(blow)", "Say(swing end)", "Say(step)", "Say(step)", "Say(step)"}));
}

// Exit time counts loops, so 1 leaves at the end of the first and 2 at the end of the second. That
// instant is also where another loop would start, and its event at time 0 must not fire.
TEST_F(EventTest, ALoopLeftByExitTimeAtItsEndFiresThatEndButNotTheStartOfALoopThatNeverPlays) {
  struct Case {
    float exitTime;
    size_t loops;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.exitTime);
    // Objects of earlier rounds stay in the world, so each round reads only the recorder it has
    // added itself.
    GameObject& o = world.CreateObject("Guard");
    EventRecorder& r = o.AddComponent<EventRecorder>();
    // fmt reads doubled braces as literal ones. The single pair after exitTime is the only place
    // filled in.
    MakeAnimator(fmt::format(R"({{"states": [
        {{"name": "Swing", "length": 0.25, "loop": true, "events": [
           {{"time": 0, "operation": "Say", "arg": "start"}}, {{"time": 0.25, "operation": "Say", "arg": "end"}}],
         "transitions": [{{"to": "Rest", "exitTime": {}}}]}},
        {{"name": "Rest", "length": 1}}]}})",
                             c.exitTime),
                 &o);
    // 0.75 s is three lengths of the clip, so the case of two loops has left by 0.5 s. One start
    // too many would show as an extra entry.
    Steps(6, 0.125f);
    std::vector<std::string> expected;
    for (size_t i = 0; i < c.loops; ++i) expected.insert(expected.end(), {"Say(start)", "Say(end)"});
    EXPECT_EQ(r.Texts(), expected);
  }
}

TEST_F(EventTest, AnEventCallsItsOperationWithItsArgumentOnEveryComponentOfTheObjectThatOffersIt) {
  GameObject& o = world.CreateObject("Guard");
  EventRecorder& first = o.AddComponent<EventRecorder>();
  EventRecorder& second = o.AddComponent<EventRecorder>();
  first.label = "1:";
  second.label = "2:";
  MakeAnimator(R"({"states": [{"name": "A", "length": 1, "events": [
                    {"time": 0.1, "operation": "Hit", "arg": 3}, {"time": 0.2, "operation": "Scale", "arg": 1.5},
                    {"time": 0.3, "operation": "Flag", "arg": true}, {"time": 0.4, "operation": "Mark"}]}]})",
               &o);
  // The first frame ends at 0.333 s and crosses the events at 0.1, 0.2 and 0.3 s. The second ends
  // at 0.433 s and crosses the one at 0.4 s.
  world.Step(1.0f / 3);
  world.Step(0.1f);
  // The argument reaches the operation as the type it takes: int, float, bool or none at all. Both
  // components get all four calls, so the first one found does not use the event up.
  EXPECT_EQ(first.Texts(), (std::vector<std::string>{"1:Hit(3)", "1:Scale(1.5)", "1:Flag(true)", "1:Mark"}));
  EXPECT_EQ(second.Texts(), (std::vector<std::string>{"2:Hit(3)", "2:Scale(1.5)", "2:Flag(true)", "2:Mark"}));
}

TEST_F(EventTest, AnEventNoComponentOffersIsReportedOnceAndTheOthersStillFire) {
  testsupport::LogCapture logged;
  GameObject& o = world.CreateObject("Guard");
  EventRecorder& r = o.AddComponent<EventRecorder>();
  MakeAnimator(R"({"states": [{"name": "A", "length": 0.1, "loop": true, "events": [
                    {"time": 0.05, "operation": "Blow"}, {"time": 0.06, "operation": "Mark"}]}]})",
               &o);
  // Ten frames of one loop each. Both events lie well inside the loop, so rounding in the sum of
  // 0.1 s steps can't move them to another frame.
  Steps(10, 0.1f);
  // "Blow" comes before "Mark" in each loop and finds no taker. That must not stop the events
  // after it.
  EXPECT_EQ(r.calls.size(), 10u);
  // Ten failed events make one report. The assertion stops the test before element 0 of an empty
  // list could be read.
  ASSERT_EQ(logged.Errors().size(), 1u);
  EXPECT_EQ(logged.Errors()[0], "Guard: animation event \"Blow\" of controller \"Test\": no component of the object offers it");
}

TEST_F(EventTest, AnimatorSpeedAndStateSpeedBringEventsForward) {
  GameObject& o = world.CreateObject("Guard");
  EventRecorder& r = o.AddComponent<EventRecorder>();
  Animator& a = MakeAnimator(R"({"states": [{"name": "A", "length": 1, "speed": 2, "events": [{"time": 1, "operation": "Mark"}]}]})", &o);
  // The animator's speed multiplies the state's. With only one of the two applied, the clip would
  // be at 0.5 s after both steps and the event at 1 s would not have fired.
  a.speed = 2;
  Steps(2, 0.125f);  // 0.25 s x 2 x 2 = a whole clip
  EXPECT_EQ(FiredBy(r), (std::vector<Fired>{{"Mark", 2}}));
}

TEST_F(EventTest, AStepSpanningCountlessLoopsRaisesTheEventsOfItsLastLoopsOnly) {
  GameObject& o = world.CreateObject("Guard");
  EventRecorder& r = o.AddComponent<EventRecorder>();
  // Game code may set any speed: a million loops in one frame once asked for gigabytes of events.
  Animator& a = MakeAnimator(R"({"states": [{"name": "A", "length": 0.001, "loop": true, "speed": 100,
                                  "events": [{"time": 0.0005, "operation": "Mark"}]}]})", &o);
  a.speed = 1e6f;
  // Unlimited, 0.01 s x 100 x 1e6 is a million clip seconds, or a thousand million loops of 0.001
  // s, each with an event.
  world.Step(0.01f);
  EXPECT_LE(r.calls.size(), AnimatorStateMachine::kMaxEventsPerStep + 1);
  // The limit must not be met by dropping everything: some events still have to arrive.
  EXPECT_FALSE(r.calls.empty());
}

TEST_F(EventTest, AnEventThatDeactivatesTheObjectEndsTheEventsOfThatFrameAndLeavesThePoseWhereTheClipGot) {
  GameObject& o = world.CreateObject("Panel");
  EventRecorder& r = o.AddComponent<EventRecorder>();
  MakeAnimator(R"({"states": [{"name": "Out", "length": 0.2, "events": [
                    {"time": 0.1, "operation": "Hide"}, {"time": 0.15, "operation": "Mark"}],
                    "curves": [{"property": "localScale.x", "curve": {"keys": [[0, 1], [0.2, 0]], "mode": "linear"}}]}]})",
               &o);
  world.Step(0.1f);
  // The first step reached 0.1 s, where "Hide" switched the object off. This one would cross
  // "Mark" at 0.15 s, but an inactive object's animator does not advance.
  world.Step(0.1f);
  EXPECT_EQ(r.Texts(), (std::vector<std::string>{"Hide"}));
  EXPECT_FALSE(o.ActiveSelf());
  // The pose is still written in the frame whose event hid the object: 0.1 s of 0.2 s, from 1 to
  // 0, is 0.5.
  EXPECT_FLOAT_EQ(o.transform().localScale.x, 0.5f);
}

TEST_F(EventTest, AnEventReachesTheComponentsOfTheObjectItsPathLeadsToUpOrDown) {
  testsupport::LogCapture logged;
  GameObject& guard = world.CreateObject("Guard");
  GameObject& body = world.CreateObject("Body", &guard.transform());
  GameObject& sword = world.CreateObject("Sword", &body.transform());
  GameObject& shield = world.CreateObject("Shield", &guard.transform());
  std::vector<EventRecorder*> recorders;
  for (GameObject* o : {&guard, &body, &sword, &shield}) {
    recorders.push_back(&o->AddComponent<EventRecorder>());
    // Without the object's name in front, the texts could not tell which recorder was called.
    recorders.back()->label = o->name + ":";
  }
  // Paths start at Body, which holds the animator: ".." is Guard, "Sword" a child and "../Shield"
  // a sibling. The event without a path stays on Body.
  MakeAnimator(R"({"states": [{"name": "Swing", "length": 0.5, "loop": true, "events": [
                    {"time": 0.1, "operation": "Hit", "arg": 1, "path": ".."},
                    {"time": 0.2, "operation": "Hit", "arg": 2, "path": "Sword"},
                    {"time": 0.3, "operation": "Hit", "arg": 3, "path": "../Shield"},
                    {"time": 0.35, "operation": "Hit", "arg": 4, "path": "../Helmet"},
                    {"time": 0.4, "operation": "Hit", "arg": 5}]}]})",
               &body);
  Steps(8, 0.125f);  // two loops
  std::vector<std::string> calls;
  // Calls are gathered recorder by recorder, so the list below is grouped by object and is not in
  // order of time.
  for (EventRecorder* r : recorders)
    for (const std::string& t : r->Texts()) calls.push_back(t);
  EXPECT_EQ(calls, (std::vector<std::string>{"Guard:Hit(1)", "Guard:Hit(1)", "Body:Hit(5)", "Body:Hit(5)", "Sword:Hit(2)",
                                             "Sword:Hit(2)", "Shield:Hit(3)", "Shield:Hit(3)"}));
  // The missing object is met in both loops but reported once. The message names the animator's
  // object by its path from the root, "Guard/Body".
  EXPECT_EQ(logged.Errors(), (std::vector<std::string>{"Guard/Body: animation event \"Hit\" of controller \"Test\": there is no "
                                                    "object \"../Helmet\" from here"}));
}

TEST_F(EventTest, TheSameClipTimeInOneLongFrameOrManyUnevenOnesFiresEveryLoopsEventsOnceEachInOrder) {
  // Ten clip seconds a frame at most: a 0.1 s loop crossed a hundred times in one frame.
  // Each 0.8323 s: 24.97 clip seconds at speed 30, well clear of any event's instant.
  const std::vector<float> framings[] = {
      {1 / 3.0f, 1 / 3.0f, 0.16567f},
      {0.3f, 0.013f, 0.21f, 0.0071f, 0.2f, 0.10223f},
      std::vector<float>(80, 0.0104042f),
  };
  // The three framings add up to the same time in 3, 6 and 80 frames, so they must give the same
  // calls. Each gets a fresh object and recorder.
  for (const std::vector<float>& frames : framings) {
    SCOPED_TRACE(frames.size());
    GameObject& o = world.CreateObject("Walker");
    EventRecorder& r = o.AddComponent<EventRecorder>();
    Animator& a = MakeAnimator(R"({"states": [{"name": "Walk", "length": 0.1, "loop": true, "events": [
                    {"time": 0, "operation": "Say", "arg": "start"}, {"time": 0.05, "operation": "Say", "arg": "step"},
                    {"time": 0.1, "operation": "Say", "arg": "end"}]}]})",
                               &o);
    a.speed = 30;
    for (float f : frames) world.Step(f);
    // 249 loops done, the 250th past its step.
    const double clip = a.NormalizedTime() * 0.1;
    // NormalizedTime keeps counting whole loops, about 249.7 here, so multiplied by the length it
    // gives all the clip time played. This confirms the framing before the events are counted.
    ASSERT_NEAR(clip, 24.97, 0.001);
    const std::vector<std::string> texts = r.Texts();
    // 250 starts, 250 steps and 249 ends, since the last loop is past its step at 24.95 s but has
    // not reached its end at 25 s.
    ASSERT_EQ(texts.size(), 250u + 250u + 249u);
    const char* cycle[] = {"Say(start)", "Say(step)", "Say(end)"};
    // The total alone would miss a swapped pair. Checking each place in the cycle of three also
    // proves the order.
    for (size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(texts[i], cycle[i % 3]) << i;
  }
}

TEST_F(EventTest, ACurveHasTheLastWordOverAnEventThatWritesTheSameProperty) {
  struct Mover : Component {
    void Shove() { transform().localPosition.x = 100; }
  };
  // An event finds its operation by the registered name, so the type must be registered before the
  // step that fires "Shove".
  TypeRegistry::Global().Component<Mover>("Mover").Operation("Shove", &Mover::Shove);
  GameObject& o = world.CreateObject("Knight");
  o.AddComponent<Mover>();
  MakeAnimator(R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.05, "operation": "Shove"}],
                    "curves": [{"property": "localPosition.x", "curve": 1}, {"property": "localPosition.y", "curve": 2}]}]})",
               &o);
  // The event at 0.05 s sets x to 100, then the curves are written in the same frame and x ends at
  // 1. No curve drives z, so it stays 0.
  world.Step(0.1f);
  EXPECT_EQ(o.transform().localPosition, (Vec3{1, 2, 0}));
}

// Sets trigger "Go" on another animator when its own clip says so.
struct Poker : Component {
  Ref<Animator> target;
  // Runs from inside an animation event, while the animators are being stepped, so the result
  // could depend on which of them goes first.
  void Poke() { target->SetTrigger("Go"); }
};

TEST_F(EventTest, AParameterAnEventSetsOnAnotherAnimatorIsReadTheNextFrameWhicheverWasCreatedFirst) {
  TypeRegistry::Global().Component<Poker>("Poker").Operation("Poke", &Poker::Poke);
  constexpr const char* kPoked = R"({"parameters": [{"name": "Go", "type": "trigger"}],
      "states": [{"name": "Wait", "length": 1, "loop": true, "transitions": [{"to": "Gone", "conditions": [{"parameter": "Go"}]}]},
                 {"name": "Gone", "length": 1}]})";
  constexpr const char* kPoking = R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.05, "operation": "Poke"}]}]})";
  // If animators were run through one at a time, a target coming after the poking one would see
  // the trigger in the same frame. Both orders must give the same result.
  for (const bool pokedFirst : {true, false}) {
    SCOPED_TRACE(pokedFirst ? "poked animator created first" : "poking animator created first");
    Animator* poked = pokedFirst ? &MakeAnimator(kPoked) : nullptr;
    GameObject& poking = world.CreateObject("Poking");
    Poker& poker = poking.AddComponent<Poker>();
    MakeAnimator(kPoking, &poking);
    if (!poked) poked = &MakeAnimator(kPoked);
    // Must be set before the first step, because Poke uses the target without checking it.
    poker.target = poked;
    world.Step(0.1f);
    // After the first frame the trigger is set but not yet read, whichever animator came first.
    // The second frame takes the transition.
    EXPECT_EQ(poked->CurrentStateName(), "Wait");
    EXPECT_TRUE(poked->IsTriggerSet("Go"));
    world.Step(0.1f);
    EXPECT_EQ(poked->CurrentStateName(), "Gone");
  }
}

TEST_F(EventTest, EventsFireInTheAnimationPhaseAfterEveryFrameStepAndBeforeTheLateStep) {
  struct PhaseProbe : Component {
    std::vector<std::string>* log = nullptr;
    void OnUpdate() override { log->push_back("update"); }
    void OnLateUpdate() override { log->push_back("late"); }
  };
  std::vector<std::string> log;
  GameObject& o = world.CreateObject("Guard");
  // The log pointer has to be set before the world steps, as both callbacks write through it.
  o.AddComponent<PhaseProbe>().log = &log;
  MakeAnimator(R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0, "operation": "Say", "arg": "x"}]}]})", &o);
  struct Sayer : Component {
    std::vector<std::string>* log = nullptr;
    void Say(std::string) { log->push_back("event"); }
  };
  // The operation is registered, and its component added, after the animator was given its
  // controller. The event still finds it when it fires.
  TypeRegistry::Global().Component<Sayer>("Sayer").Operation("Say", &Sayer::Say);
  o.AddComponent<Sayer>().log = &log;
  world.Step(0.1f);
  // An event can count on this frame's OnUpdate having run, and OnLateUpdate sees what the event
  // did.
  EXPECT_EQ(log, (std::vector<std::string>{"update", "event", "late"}));
}

}  // namespace
}  // namespace engine::test
