// Controller files: what a good one reads as, and the message each kind of fault gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animation/animator_controller_library.h"
#include "engine/animation/animator_controller_reader.h"
#include "engine/core/content_error.h"
#include "engine/core/reflection.h"
#include "engine/ui/register.h"

namespace engine {
namespace {

// Checks the controller reader on JSON text held in memory, and the controller library on scratch
// folders and on the shipped content. The reader tests pass a fixed name and file label, so no
// file is opened and the label is simply what error messages start with. Good text is compared
// field by field, and bad text is turned into its error message and compared whole. The folder
// tests write real files, load them through the library and look at which names it holds
// afterwards, also after a load that failed.
AnimatorControllerHandle Read(const std::string& text) {
  return ReadAnimatorController(nlohmann::json::parse(text), "Guard", "animation/Guard.json");
}

// Turns the outcome of a read into text, so that a table can compare it with the expected message.
// Only ContentError is caught: JSON that does not parse throws a different type from nlohmann's
// parser, which escapes and fails the test, so the documents passed here must be well-formed JSON.
std::string ErrorOf(const std::string& text) {
  try {
    Read(text);
  } catch (const ContentError& e) {
    return e.what();
  }
  // A document that is wrongly accepted gives this text, which equals no expected message and so
  // shows up as an ordinary mismatch.
  return "(no error)";
}

// One document that uses most of the format, with some fields left out on purpose so that their
// defaults can be seen: Idle has no loop or speed, and Run_t has no default. The events are out of
// order, and both states drive the position of the same child.
TEST(ControllerFile, AGoodFileReadsWithDefaultsSortedEventsAndSharedTracks) {
  AnimatorControllerHandle c = Read(R"({
    "defaultState": "Walk",
    "parameters": [{"name": "Speed_f", "type": "float", "default": 0.5}, {"name": "Weapon_int", "type": "int", "default": 2},
                   {"name": "Death_b", "type": "bool", "default": true}, {"name": "Run_t", "type": "trigger"}],
    "states": [
      {"name": "Idle", "length": 2, "curves": [{"path": "Body", "property": "localPosition.y", "curve": 0}]},
      {"name": "Walk", "length": 1, "loop": true, "speed": 1.5,
       "events": [{"time": 0.75, "operation": "Step", "arg": "right"}, {"time": 0.25, "operation": "Step", "arg": "left"}],
       "curves": [{"path": "Body", "property": "localPosition.x", "curve": 1},
                  {"path": "Body", "property": "localPosition.y", "curve": {"keys": [[0, 0], [0.5, 0.1], [1, 0]]}}],
       "transitions": [{"to": "Idle", "exitTime": 0.5, "duration": 0.2,
                        "conditions": [{"parameter": "Weapon_int", "mode": "notEquals", "value": 2}]}]}],
    "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "Run_t"}], "canTransitionToSelf": true}]})");
  EXPECT_EQ(c->name, "Guard");
  // The default state is stored as an index into the states, not as a name. The file names "Walk",
  // the second state, hence 1; a reader that ignored the field and took the first state would give
  // 0.
  EXPECT_EQ(c->defaultState, 1);
  // The size checks that come before indexing are ASSERTs: they end the test on a mismatch, where
  // an EXPECT would go on and read past the end of the vector.
  ASSERT_EQ(c->parameters.size(), 4u);
  EXPECT_EQ(c->parameters[0].defaultFloat, 0.5f);
  EXPECT_EQ(c->parameters[1].defaultInt, 2);
  EXPECT_TRUE(c->parameters[2].defaultBool);
  // A reference into the controller, valid as long as the handle c keeps it alive.
  const AnimatorState& walk = c->states[1];
  EXPECT_TRUE(walk.loop);
  EXPECT_EQ(walk.speed, 1.5f);
  // Idle writes neither loop nor speed, so it shows the defaults: it does not loop, and it plays
  // at speed 1.
  EXPECT_FALSE(c->states[0].loop);
  EXPECT_EQ(c->states[0].speed, 1);
  ASSERT_EQ(walk.events.size(), 2u);
  // Events are sorted by time on reading. The file lists "right" at 0.75 first and "left" at 0.25
  // second, so "left" has to come out in front.
  EXPECT_EQ(walk.events[0].arg, OperationArg(std::string("left")));
  // Body's position is one track, shared by both states.
  ASSERT_EQ(c->tracks.size(), 1u);
  // Three curves, one in Idle and two in Walk, end in a single track, because a track stands for a
  // path and a whole property. The axis is not part of the track's property name:
  // "localPosition.x" and "localPosition.y" both become "localPosition".
  EXPECT_EQ(c->tracks[0].path, "Body");
  EXPECT_EQ(c->tracks[0].property->name, "localPosition");
  ASSERT_EQ(walk.curves.size(), 2u);
  // The axis is kept on the curve as a channel of the shared track: x is 0 and y is 1.
  EXPECT_EQ(walk.curves[0].channel, 0);
  EXPECT_EQ(walk.curves[1].channel, 1);
  const AnimatorTransition& t = walk.transitions[0];
  // The exit time has its own flag, since 0 is an accepted exit time and could not also mean that
  // none was given.
  EXPECT_TRUE(t.hasExitTime);
  EXPECT_EQ(t.exitTime, 0.5f);
  EXPECT_EQ(t.duration, 0.2f);
  EXPECT_EQ(t.conditions[0].mode, AnimatorConditionMode::NotEquals);
  EXPECT_TRUE(c->anyStateTransitions[0].canTransitionToSelf);
}

// One row of the table of faults: a document and the complete message it must give.
struct BadFile {
  const char* document;
  const char* message;
};

// Pins the full wording of the messages, so changing a text, a limit or the list of known keys in
// the reader means changing the rows here too. A message runs from the file to the place to the
// field, for example states[1] "B", then events[0].time, then what was expected and what was
// found. The name is added to a state's index once it is known; a state without one is given by
// index alone.
TEST(ControllerFile, EveryFaultNamesTheFileTheStateOrTransitionAndTheField) {
  // Most rows break one rule and are valid otherwise, so that no other check can answer first.
  // Where a limit depends on the document, the message carries the computed limit: a clip of
  // length 0.5 with an event at 0.6 reports the range 0 to 0.5. The row leading from any state to
  // "B" has no conditions either, and expects the complaint about the target, so the order of
  // checks in the reader matters.
  const BadFile cases[] = {
      {R"([])", "animation/Guard.json: expected an object with \"parameters\" and \"states\", got a list"},
      {R"({"parameters": []})", "animation/Guard.json: <root>: states: missing: a controller needs at least one state"},
      {R"({"states": []})", "animation/Guard.json: <root>: states: expected a non-empty list of states"},
      {R"({"states": [{"name": "A", "length": 1}], "stats": 1})", "animation/Guard.json: <root>: stats: unknown key; known here: \"defaultState\", \"parameters\", \"states\", \"anyStateTransitions\""},
      {R"({"states": [{"name": "A", "length": 1}], "defaultState": "B"})",
       "animation/Guard.json: <root>: defaultState: no state named \"B\""},
      // parameters
      {R"({"parameters": [{"name": "P", "type": "double"}], "states": [{"name": "A", "length": 1}]})",
       "animation/Guard.json: parameters[0]: type: expected \"float\", \"int\", \"bool\" or \"trigger\", got \"double\""},
      {R"({"parameters": [{"type": "float"}], "states": [{"name": "A", "length": 1}]})",
       "animation/Guard.json: parameters[0]: name: missing"},
      {R"({"parameters": [{"name": "P", "type": "float"}, {"name": "P", "type": "int"}], "states": [{"name": "A", "length": 1}]})",
       "animation/Guard.json: parameters[1]: name: parameter \"P\" is already defined by parameters[0]"},
      {R"({"parameters": [{"name": "P", "type": "int", "default": 1.5}], "states": [{"name": "A", "length": 1}]})",
       "animation/Guard.json: parameters[0]: default: expected a whole number, got a number (1.5)"},
      {R"({"parameters": [{"name": "P", "type": "bool", "default": 1}], "states": [{"name": "A", "length": 1}]})",
       "animation/Guard.json: parameters[0]: default: expected true or false, got a whole number (1)"},
      {R"({"parameters": [{"name": "P", "type": "trigger", "default": true}], "states": [{"name": "A", "length": 1}]})",
       "animation/Guard.json: parameters[0]: default: a trigger has no default: it starts unset"},
      // states
      {R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})",
       "animation/Guard.json: states[1]: name: state \"A\" is already defined by states[0]"},
      {R"({"states": [{"length": 1}]})", "animation/Guard.json: states[0]: name: missing"},
      // speeds and times a clip could not play: beyond a float, so large a clip skips whole loops every
      // frame, or so small a cross-fade divides by nothing
      {R"({"states": [{"name": "A", "length": 1, "speed": 1e39}]})",
       "animation/Guard.json: states[0] \"A\": speed: expected a number from 0 to 100, got 1e+39"},
      {R"({"states": [{"name": "A", "length": 1, "speed": 1e9}]})",
       "animation/Guard.json: states[0] \"A\": speed: expected a number from 0 to 100, got 1000000000.0"},
      {R"({"states": [{"name": "A", "length": 1e39}]})",
       "animation/Guard.json: states[0] \"A\": length: expected a number above 0 and of at most 3600, got 1e+39"},
      {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "exitTime": 0.5, "duration": 1e39}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].duration: expected a number from 0 to 3600, got 1e+39"},
      {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "exitTime": 0.5, "duration": 1e-45}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].duration: got 1e-45, too close to 0 for this field (write 0, or a larger number)"},
      {R"({"states": [{"name": "A"}]})", "animation/Guard.json: states[0] \"A\": length: missing: the clip's length in seconds"},
      {R"({"states": [{"name": "A", "length": 0}]})", "animation/Guard.json: states[0] \"A\": length: expected a number above 0 and of at most 3600, got 0"},
      {R"({"states": [{"name": "A", "length": 1, "speed": -1}]})",
       "animation/Guard.json: states[0] \"A\": speed: expected a number from 0 to 100, got -1"},
      {R"({"states": [{"name": "A", "length": 1, "loop": "yes"}]})",
       "animation/Guard.json: states[0] \"A\": loop: expected true or false, got a text (\"yes\")"},
      {R"({"states": [{"name": "A", "length": 1, "lenght": 2}]})", "animation/Guard.json: states[0] \"A\": lenght: unknown key; known here: \"name\", \"length\", \"loop\", \"speed\", \"events\", \"curves\", \"transitions\""},
      // events
      {R"({"states": [{"name": "A", "length": 1}, {"name": "B", "length": 0.5, "events": [{"time": 0.6, "operation": "Blow"}]}]})",
       "animation/Guard.json: states[1] \"B\": events[0].time: expected a time within the clip, 0 to 0.5 seconds, got 0.6"},
      {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5}]}]})",
       "animation/Guard.json: states[0] \"A\": events[0].operation: missing"},
      {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5, "operation": "Blow", "arg": [1]}]}]})",
       "animation/Guard.json: states[0] \"A\": events[0].arg: expected a number, true/false or a text, got a list"},
      {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5, "operation": "Blow", "path": "../"}]}]})",
       "animation/Guard.json: states[0] \"A\": events[0].path: \"../\" is not a path of child names or \"..\" (\"Body/Arm\", "
       "\"..\")"},
      // curves
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"property": "position.y", "curve": 1}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[0].property: no animated property \"position.y\"; known: "
       "localPosition.{x,y,z}, localRotation.{x,y,z}, localScale.{x,y,z}, active"},
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"property": "localPosition.w", "curve": 1}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[0].property: no animated property \"localPosition.w\"; known: "
       "localPosition.{x,y,z}, localRotation.{x,y,z}, localScale.{x,y,z}, active"},
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"property": "localScale.x", "curve": {"keys": [[0, 1], [2, 0]]}}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[0].curve: keys from 0 to 2 seconds lie outside the clip, 0 to 1 seconds"},
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"property": "localScale.x", "curve": {"keys": []}}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[0].curve: a keyed curve needs a non-empty \"keys\" list"},
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"property": "localScale.x"}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[0].curve: missing"},
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"property": "active", "curve": 0}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[0].property: \"active\" of the animator's own object would stop the "
       "animator; give a child's path, or use an event"},
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"path": "../Shadow", "property": "active", "curve": 0}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[0].path: \"../Shadow\" leads up: curves drive the animator's object and "
       "the objects below it"},
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"path": "Body/", "property": "active", "curve": 1}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[0].path: \"Body/\" is not a path of child names (\"Body/Arm\")"},
      {R"({"states": [{"name": "A", "length": 1, "curves": [{"path": "Body", "property": "localScale.x", "curve": 1},
                                                            {"path": "Body", "property": "localScale.x", "curve": 2}]}]})",
       "animation/Guard.json: states[0] \"A\": curves[1].property: \"localScale.x\" of \"Body\" is driven twice in this state"},
      // transitions
      {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "Nowhere", "exitTime": 1}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].to: no state named \"Nowhere\""},
      {R"({"states": [{"name": "A", "length": 1, "transitions": [{"exitTime": 1}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].to: missing: the state the transition leads to"},
      {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A"}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0]: needs conditions, an exit time or both: as it stands it would be "
       "taken every frame"},
      {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "exitTime": -0.5}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].exitTime: expected a number from 0 to 1000, got -0.5"},
      {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "exitTime": 1, "duration": "fast"}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].duration: expected a number from 0 to 3600, got a text (\"fast\")"},
      {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "exitTime": 1, "canTransitionToSelf": true}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].canTransitionToSelf: only transitions from any state take this; a "
       "state's own transition to itself names it in \"to\""},
      {R"({"states": [{"name": "A", "length": 1}], "anyStateTransitions": [{"to": "A", "exitTime": 1}]})",
       "animation/Guard.json: anyStateTransitions[0]: exitTime: a transition from any state has no exit time: it would read "
       "whichever state plays"},
      {R"({"states": [{"name": "A", "length": 1}], "anyStateTransitions": [{"to": "B"}]})",
       "animation/Guard.json: anyStateTransitions[0]: to: no state named \"B\""},
      // conditions
      {R"({"states": [{"name": "A", "length": 1}, {"name": "B", "length": 1, "transitions": [{"to": "A", "conditions": [
            {"parameter": "Spd_f", "mode": "greater", "value": 0}]}]}]})",
       "animation/Guard.json: states[1] \"B\": transitions[0].conditions[0].parameter: no parameter named \"Spd_f\""},
      {R"({"parameters": [{"name": "Speed_f", "type": "float"}], "states": [{"name": "A", "length": 1, "transitions": [
            {"to": "A", "conditions": [{"parameter": "Speed_f", "mode": "equals", "value": 0}]}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].conditions[0].mode: got \"equals\": \"Speed_f\" is a float "
       "parameter, compared with \"greater\", \"less\""},
      {R"({"parameters": [{"name": "Weapon_int", "type": "int"}], "states": [{"name": "A", "length": 1, "transitions": [
            {"to": "A", "conditions": [{"parameter": "Weapon_int", "value": 1}]}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].conditions[0].mode: missing: \"Weapon_int\" is an int parameter, "
       "compared with \"equals\", \"notEquals\", \"greater\", \"less\""},
      {R"({"parameters": [{"name": "Weapon_int", "type": "int"}], "states": [{"name": "A", "length": 1, "transitions": [
            {"to": "A", "conditions": [{"parameter": "Weapon_int", "mode": "equals", "value": 1.5}]}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].conditions[0].value: expected a whole number, got a number (1.5)"},
      {R"({"parameters": [{"name": "Speed_f", "type": "float"}], "states": [{"name": "A", "length": 1, "transitions": [
            {"to": "A", "conditions": [{"parameter": "Speed_f", "mode": "less"}]}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].conditions[0].value: missing: the number to compare \"Speed_f\" with"},
      {R"({"parameters": [{"name": "Death_b", "type": "bool"}], "states": [{"name": "A", "length": 1, "transitions": [
            {"to": "A", "conditions": [{"parameter": "Death_b", "mode": "true", "value": true}]}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].conditions[0].value: \"Death_b\" is a bool: its mode says true or false"},
      {R"({"parameters": [{"name": "Run_t", "type": "trigger"}], "states": [{"name": "A", "length": 1, "transitions": [
            {"to": "A", "conditions": [{"parameter": "Run_t", "mode": "true"}]}]}]})",
       "animation/Guard.json: states[0] \"A\": transitions[0].conditions[0].mode: \"Run_t\" is a trigger: it takes no mode and holds "
       "while set"},
      {R"({"parameters": [{"name": "Run_t", "type": "trigger"}], "states": [{"name": "A", "length": 1}],
          "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "Run_t", "when": 1}]}]})",
       "animation/Guard.json: anyStateTransitions[0]: conditions[0].when: unknown key; known here: \"parameter\", \"mode\", \"value\""},
  };
  for (const BadFile& c : cases) {
    // Prints the document with a failure, since the rows have no labels. The comparison is an
    // EXPECT, so one wrong message does not hide those after it.
    SCOPED_TRACE(c.document);
    EXPECT_EQ(ErrorOf(c.document), c.message);
  }
}

// A scratch content folder, removed afterwards.
class ControllerFolder : public ::testing::Test {
 protected:
  // The folder carries the name of the running test, so tests of this fixture do not touch each
  // other's files. It is emptied first, because a run that was cut short never reached the
  // destructor, and a leftover controller would change the list of names a test expects.
  ControllerFolder() {
    root = std::filesystem::temp_directory_path() /
           ("skelvane-animation-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "animation");
  }
  ~ControllerFolder() override { std::filesystem::remove_all(root); }
  // Writes a file below the root, creating the folders on its path, so
  // "animation/characters/Guard.json" needs no preparation. An existing file is replaced.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // file is complete before a library reads it.
    std::ofstream(root / relative) << text;
  }
  std::filesystem::path root;
};

// The least a controller can consist of: one state with a name and a length, the fields whose
// absence the table above reports as missing.
constexpr const char* kSmallController = R"({"states": [{"name": "A", "length": 1}]})";

// Covers the search below the folder and the naming. A controller takes its file name without
// extension and without subfolder, so characters/Guard.json is "Guard". The text file has to be
// skipped, as its contents would not parse as JSON.
TEST_F(ControllerFolder, EveryFileBelowTheFolderIsAControllerNamedAfterItAndTheLibraryBecomesCurrent) {
  Write("animation/Panel.json", kSmallController);
  Write("animation/characters/Guard.json", kSmallController);
  Write("animation/notes.txt", "not a controller");
  AnimatorControllerLibrary library;
  library.LoadFolder(root / "animation");
  // The names come in alphabetical order, not in the order written or by depth: "Guard" lies one
  // folder deeper than "Panel" and still comes first.
  EXPECT_EQ(library.Names(), (std::vector<std::string>{"Guard", "Panel"}));
  ASSERT_TRUE(library.Find("Guard"));
  EXPECT_EQ(library.Find("Guard")->name, "Guard");
  // Looking up an unknown name gives null and does not throw, so callers have to check.
  EXPECT_EQ(library.Find("Knight"), nullptr);
  // Loading a folder makes the library the current one as a side effect. Code that has only a
  // controller's name can reach it this way, without being handed the library.
  EXPECT_EQ(AnimatorControllerLibrary::Current(), &library);
}

// A load is all or nothing. Each case loads a good folder, adds one file that cannot be accepted,
// and loads again into the same library. The second load must throw and leave the library as the
// first one filled it.
TEST_F(ControllerFolder, AFolderThatFailsNamesTheFileAndChangesNothing) {
  struct Case {
    const char* file;
    const char* text;
    // Only the beginning of the expected message. The JSON case stops after the line number,
    // because what follows comes from the parser.
    const char* message;
  };
  // The first case is a valid file whose name clashes: controller names are shared across all
  // subfolders, so characters/Panel.json collides with Panel.json. The second is cut off in the
  // middle of a list, and the third parses but has a negative length.
  const Case cases[] = {
      {"animation/characters/Panel.json", kSmallController,
       "animation/characters/Panel.json: controller \"Panel\" is already defined by animation/Panel.json"},
      {"animation/Broken.json", "{\"states\": [", "animation/Broken.json: not valid JSON (line 1, "},
      {"animation/Bad.json", R"({"states": [{"name": "A", "length": -1}]})",
       "animation/Bad.json: states[0] \"A\": length: expected a number above 0 and of at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Removes the faulty file of the previous case, which would otherwise make the first load of
    // this one throw.
    std::filesystem::remove_all(root / "animation");
    Write("animation/Panel.json", kSmallController);
    AnimatorControllerLibrary library;
    library.LoadFolder(root / "animation");
    Write(c.file, c.text);
    try {
      // The folder now holds the good file and the faulty one, so the good one is read again here
      // as well. Its name must not end up in the library twice, nor be lost.
      library.LoadFolder(root / "animation");
      // Records the failure without leaving the test, unlike FAIL, so the names below are still
      // checked and the remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      // Cuts the actual message to the length of the expected one. If the actual message is
      // shorter, substr returns all of it and the comparison fails, as it should.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
    }
    // Still just the controller of the first load: nothing from the failed one was added, and
    // nothing was cleared.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Panel"}));
  }
}

// The fixture creates the root but not this subfolder. A mistyped folder must be reported, not
// read as a folder without controllers.
TEST_F(ControllerFolder, AMissingFolderIsAnError) {
  AnimatorControllerLibrary library;
  EXPECT_THROW(library.LoadFolder(root / "nothing"), ContentError);
}

// Reads the real controller files, so a fault in one of them fails here. The ContentError is not
// caught: it ends the test, and the test framework reports its message, which names the file and
// field.
TEST(ShippedControllers, EveryControllerInTheContentFolderLoads) {
  // Has to come before the load, because property names are checked while a controller is read,
  // and one that is not registered is an error.
  RegisterUiTypes(TypeRegistry::Global());  // the screens' controllers drive alphas, colours, fills
  AnimatorControllerLibrary library;
  library.LoadFolder(std::filesystem::path(SKELVANE_SOURCE_DIR) / "content" / "animation");
  // Without this the test would also pass on a folder that exists but holds no controllers.
  EXPECT_FALSE(library.Names().empty());
}

}  // namespace
}  // namespace engine
