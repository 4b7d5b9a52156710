// Reading input scripts: what a good script turns into, and every kind of bad line refused with its
// line number and a reason that says what is wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>

#include "engine/input/input_script_parser.h"

using namespace engine;

namespace {

// The name "moves.jsonl" opens no file; it only labels the messages, which is why the refusals
// below start with it. The default parser has no caller line kinds, so a test that needs one
// passes its own.
InputScript ParseScript(const std::string& text, const InputScriptParser& parser = {}) {
  std::istringstream in(text);
  return parser.Parse(in, "moves.jsonl");
}

// Eight lines of text, the second one blank, give seven entries. Two lines may share a time, as at
// 0.5 and at 3, and touch 4 may begin again at 3 because it ended at 0.5.
TEST(InputScriptParser, ReadsTouchesAndGesturesWithTheirLinesAndDefaults) {
  const InputScript s = ParseScript(R"({"t":0,"touch":{"id":4,"phase":"began","x":540,"y":900}}

{"t":0.5,"touch":{"id":4,"phase":"ended"}}
{"t":0.5,"gesture":"swipe","fingers":2,"from":[540,1200],"to":[540,400],"duration":0.2}
{"t":1,"gesture":"tap","at":[100,50]}
{"t":2,"gesture":"hold","fingers":2,"at":[100,50],"duration":0.8,"still_at":[300,60]}
{"t":3,"touch":{"id":4,"phase":"began","x":1.5,"y":2.5}}
{"t":3,"touch":{"id":4,"phase":"cancelled"}})");
  // ASSERT and not EXPECT, because the checks below index into the list.
  ASSERT_EQ(s.lines.size(), 7u);
  // Entry 1 is the third line of the text: the blank line makes no entry but keeps its number, so
  // messages match what an editor shows.
  EXPECT_EQ(s.lines[1].lineNumber, 3) << "blank lines still count";

  // std::get throws when the line was read as another kind, so each of these also checks the
  // choice between touch and gesture.
  const auto& began = std::get<ScriptTouch>(s.lines[0].content);
  EXPECT_EQ(began.id, 4);
  EXPECT_EQ(began.phase, TouchPhase::Began);
  EXPECT_EQ(began.position, Vec2(540, 900));
  const auto& ended = std::get<ScriptTouch>(s.lines[1].content);
  EXPECT_EQ(ended.phase, TouchPhase::Ended);
  EXPECT_FALSE(ended.hasPosition) << "lifts where it last was";

  const auto& swipe = std::get<ScriptGesture>(s.lines[2].content);
  EXPECT_EQ(swipe.kind, ScriptGestureKind::Swipe);
  EXPECT_EQ(swipe.fingers, 2);
  EXPECT_EQ(swipe.from, Vec2(540, 1200));
  EXPECT_EQ(swipe.to, Vec2(540, 400));
  EXPECT_FLOAT_EQ(swipe.duration, 0.2f);
  // The script gives no `still_at`, so the second finger gets a place of its own: 200 to the left
  // of `from`, 540 - 200 = 340, at the same height.
  EXPECT_EQ(swipe.stillAt, Vec2(340, 1200));

  const auto& tap = std::get<ScriptGesture>(s.lines[3].content);
  EXPECT_EQ(tap.kind, ScriptGestureKind::Tap);
  // The tap line gives only `at`. One finger and a duration of zero are the defaults, and the
  // single place fills both `from` and `to`, so code that plays a gesture can read the same fields
  // for each kind.
  EXPECT_EQ(tap.fingers, 1);
  EXPECT_EQ(tap.from, tap.to);
  EXPECT_EQ(tap.duration, 0.0f);

  const auto& hold = std::get<ScriptGesture>(s.lines[4].content);
  EXPECT_EQ(hold.kind, ScriptGestureKind::Hold);
  // A given `still_at` is taken as it stands and replaces the computed place.
  EXPECT_EQ(hold.stillAt, Vec2(300, 60));
  EXPECT_EQ(std::get<ScriptTouch>(s.lines[6].content).phase, TouchPhase::Canceled) << "either spelling";
}

// The callback receives the full object, "t" included, and not just the value under "spawn". It
// runs during Parse: `seen` is filled although the action it returns is never called here.
TEST(InputScriptParser, CallerLineKindsGetTheWholeLine) {
  InputScriptParser parser;
  nlohmann::json seen;
  parser.AddLineKind("spawn", [&](const nlohmann::json& line) -> ScriptAction {
    seen = line;
    return [] {};
  });
  const InputScript s = ParseScript(R"({"t":1.5,"spawn":"Soldier","count":5})", parser);
  ASSERT_EQ(s.lines.size(), 1u);
  EXPECT_DOUBLE_EQ(s.lines[0].t, 1.5);
  EXPECT_TRUE(std::holds_alternative<ScriptAction>(s.lines[0].content));
  EXPECT_EQ(seen.at("count"), 5);
  EXPECT_EQ(seen.at("t"), 1.5);
}

// The same AddLineKind also takes a callback that reads through a JsonReader, chosen by the
// lambda's parameter type. The reader's own refusals then come out with the file, the line and the
// field in front.
TEST(InputScriptParser, CallerLineKindsReadThroughTheReaderRefuseNamingLineAndField) {
  InputScriptParser parser;
  parser.AddLineKind("spawn", [](const JsonReader& line) -> ScriptAction {
    // The reader covers the whole line, so "t" and "spawn" have to be listed too or each good line
    // would be refused.
    line.OnlyKeys({"t", "spawn", "count"});
    line.Required("count").Int(1, 1000);
    return [] {};
  });
  // The first line has count 1, the lowest value allowed, and must pass; the second has 0 and must
  // be the one named.
  try {
    ParseScript("{\"t\":1,\"spawn\":\"A\",\"count\":1}\n{\"t\":2,\"spawn\":\"A\",\"count\":0}", parser);
    // FAIL records the failure and returns, so a script that is wrongly accepted cannot slip past
    // the checks in the catch block.
    FAIL() << "accepted";
  } catch (const InputScriptError& e) {
    EXPECT_EQ(e.line(), 2);
    EXPECT_STREQ(e.what(), "moves.jsonl: line 2: count: expected a whole number from 1 to 1000, got 0");
  }
}

// One bad script and the refusal it must give.
struct RefusalCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // A std::string, because some scripts are put together from kDown and further lines.
  std::string script;
  // Counted from 1 with blank lines included: BadJson has one good line, one blank line and the
  // broken one, so it expects 3.
  int line;
  const char* reason;  // the start of the reason
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// Runs one case through a parser that also knows "spawn". That kind matters beyond its own cases:
// NothingToDo expects it in the list of known keys, and TwoThingsAtOnce sets it against a gesture.
TEST_P(Refusals, NameTheLineAndTheReason) {
  const RefusalCase& c = GetParam();
  InputScriptParser parser;
  parser.AddLineKind("spawn", [](const nlohmann::json& line) -> ScriptAction {
    // Two ways for a callback to refuse. An empty name throws InputLineError, whose text must come
    // through unchanged behind the file and line. A "spawn" that is a number makes
    // get<std::string>() throw the JSON library's own exception, which must also arrive as an
    // InputScriptError.
    if (line.at("spawn").get<std::string>().empty()) throw InputLineError("spawn: needs a template name");
    return [] {};
  });
  try {
    ParseScript(c.script, parser);
    FAIL() << "accepted";
  } catch (const InputScriptError& e) {
    EXPECT_EQ(e.line(), c.line);
    const std::string expected = "moves.jsonl: line " + std::to_string(c.line) + ": " + c.reason;
    // rfind with position 0 can match only at the very start, so this is a prefix test. The end of
    // a message stays free, which suits reasons that go on with details such as a column.
    EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
  }
}

// Line 1 of the scripts that need touch 1 down.
const std::string kDown = R"({"t":0,"touch":{"id":1,"phase":"began","x":1,"y":1}})" "\n";

INSTANTIATE_TEST_SUITE_P(
    InputScriptParser, Refusals,
    ::testing::Values(
        // the line itself
        RefusalCase{"BadJson", "{\"t\":0,\"gesture\":\"tap\",\"at\":[1,1]}\n\n{\"t\": 1,", 3, "not valid JSON (column"},
        RefusalCase{"NotAnObject", "[1, 2]", 1, "expected a JSON object, got a list"},
        RefusalCase{"MissingTime", R"({"gesture":"tap","at":[1,1]})", 1, "t: missing"},
        RefusalCase{"TimeNotANumber", R"({"t":"1","gesture":"tap","at":[1,1]})", 1, "t: expected a number of at least 0, got a text"},
        RefusalCase{"NegativeTime", R"({"t":-1,"gesture":"tap","at":[1,1]})", 1, "t: expected a number of at least 0, got -1"},
        RefusalCase{"NumberTooLargeToRead", R"({"t":1e999,"gesture":"tap","at":[1,1]})", 1,
                    "t: the number 1e999 is too large to be read"},
        RefusalCase{"KeyGivenTwice", R"({"t":1,"t":0,"gesture":"tap","at":[1,1]})", 1, R"(t: "t" is given twice in one object)"},
        RefusalCase{"NestedTooDeep", R"({"t":0,"gesture":[[[[[[[[[]]]]]]]]]})", 1,
                    "gesture[0][0][0][0][0][0][0]: nested more than 8 levels deep"},
        RefusalCase{"TimesOutOfOrder",
                    "{\"t\":2,\"gesture\":\"tap\",\"at\":[1,1]}\n{\"t\":1,\"gesture\":\"tap\",\"at\":[1,1]}", 2,
                    "t: 1 comes before the 2 of line 1"},
        RefusalCase{"NothingToDo", R"({"t":1,"wave":3})", 1, R"(nothing to do: expected one of "touch" or "gesture", "spawn")"},
        RefusalCase{"TwoThingsAtOnce", R"({"t":1,"gesture":"tap","at":[1,1],"spawn":"Soldier"})", 1, "a line does one thing"},
        RefusalCase{"CallerRefuses", R"({"t":1,"spawn":""})", 1, "spawn: needs a template name"},
        RefusalCase{"CallerLineOfTheWrongShape", R"({"t":1,"spawn":5})", 1, "spawn: "},
        // touches
        RefusalCase{"TouchNotAnObject", R"({"t":1,"touch":5})", 1, "touch: expected"},
        RefusalCase{"UnknownPhase", R"({"t":1,"touch":{"id":1,"phase":"lifted"}})", 1, R"(touch.phase: unknown phase "lifted")"},
        RefusalCase{"PhaseNotAString", R"({"t":1,"touch":{"id":1,"phase":0}})", 1, "touch.phase: unknown phase 0"},
        RefusalCase{"MissingPhase", R"({"t":1,"touch":{"id":1,"x":1,"y":1}})", 1, "touch.phase: missing"},
        RefusalCase{"FractionalId", R"({"t":1,"touch":{"id":1.5,"phase":"began","x":1,"y":1}})", 1, "touch.id: expected a whole number"},
        RefusalCase{"NegativeId", R"({"t":1,"touch":{"id":-1,"phase":"began","x":1,"y":1}})", 1, "touch.id: expected a whole number"},
        RefusalCase{"BeganWithoutAPlace", R"({"t":1,"touch":{"id":1,"phase":"began"}})", 1, "touch.x: missing"},
        RefusalCase{"HalfAPlace", R"({"t":1,"touch":{"id":1,"phase":"began","x":1}})", 1, "touch.y: missing"},
        RefusalCase{"PlaceNotANumber", R"({"t":1,"touch":{"id":1,"phase":"began","x":"left","y":1}})", 1, "touch.x: expected a number"},
        RefusalCase{"PlaceBeyondAFloat", R"({"t":1,"touch":{"id":1,"phase":"began","x":1,"y":-1e300}})", 1, "touch.y: got -1e+300, too large for this field"},
        RefusalCase{"StationaryWithAPlace", kDown + R"({"t":1,"touch":{"id":1,"phase":"stationary","x":1,"y":1}})", 2, "touch: a stationary touch takes no x or y"},
        RefusalCase{"UnknownTouchKey", R"({"t":1,"touch":{"id":1,"phase":"began","x":1,"y":1,"z":0}})", 1, R"(touch.z: unknown key; known here: "id", "phase", "x", "y")"},
        RefusalCase{"MovedBeforeBegan", R"({"t":1,"touch":{"id":3,"phase":"moved","x":1,"y":1}})", 1, "touch 3 is not down"},
        RefusalCase{"BeganTwice", kDown + R"({"t":1,"touch":{"id":1,"phase":"began","x":2,"y":2}})", 2, "touch 1 began on line 1 and is still down"},
        RefusalCase{"EndedTwice", kDown + R"({"t":1,"touch":{"id":1,"phase":"ended"}})" "\n" R"({"t":2,"touch":{"id":1,"phase":"ended"}})", 3, "touch 1 is not down"},
        // gestures
        RefusalCase{"UnknownGesture", R"({"t":1,"gesture":"pinch","at":[1,1]})", 1, R"(gesture: unknown value "pinch"; expected "tap", "hold" or "swipe")"},
        RefusalCase{"ThreeFingers", R"({"t":1,"gesture":"tap","fingers":3,"at":[1,1]})", 1, "fingers: expected a whole number from 1 to 2, got 3"},
        RefusalCase{"NoFingers", R"({"t":1,"gesture":"tap","fingers":0,"at":[1,1]})", 1, "fingers: expected a whole number from 1 to 2, got 0"},
        RefusalCase{"FingersAsText", R"({"t":1,"gesture":"tap","fingers":"2","at":[1,1]})", 1, "fingers: expected a whole number from 1 to 2, got a text"},
        RefusalCase{"FingersBeyondAnInt", R"({"t":1,"gesture":"tap","fingers":4294967297,"at":[1,1]})", 1, "fingers: expected a whole number from 1 to 2, got 4294967297"},
        RefusalCase{"SwipeWithoutAnEnd", R"({"t":1,"gesture":"swipe","from":[1,1],"duration":0.2})", 1, "to: missing"},
        RefusalCase{"SwipeWithAnAt", R"({"t":1,"gesture":"swipe","at":[1,1],"to":[1,1],"duration":0.2})", 1, R"(at: unknown key)"},
        RefusalCase{"OneCoordinate", R"({"t":1,"gesture":"tap","at":[1]})", 1, "at: expected [x, y] in pixels, got [1]"},
        RefusalCase{"CoordinatesAsText", R"({"t":1,"gesture":"tap","at":["1","2"]})", 1, "at: expected [x, y] in pixels"},
        RefusalCase{"CoordinatesAsAnObject", R"({"t":1,"gesture":"swipe","from":{"x":1,"y":2},"to":[1,1],"duration":1})", 1, "from: expected [x, y]"},
        RefusalCase{"CoordinateBeyondAFloat", R"({"t":1,"gesture":"swipe","from":[1,1],"to":[1e300,1],"duration":1})", 1, "to[0]: got 1e+300, too large"},
        RefusalCase{"DurationBeyondAFloat", R"({"t":1,"gesture":"hold","at":[1,1],"duration":1e300})", 1, "duration: got 1e+300, too large"},
        RefusalCase{"HoldWithoutDuration", R"({"t":1,"gesture":"hold","at":[1,1]})", 1, "duration: missing (a hold needs one)"},
        RefusalCase{"NegativeDuration", R"({"t":1,"gesture":"tap","at":[1,1],"duration":-0.1})", 1, "duration: expected a number of at least 0, got -0.1"},
        RefusalCase{"StillFingerOfOneFinger", R"({"t":1,"gesture":"tap","at":[1,1],"still_at":[5,5]})", 1, "still_at: only a two-finger gesture"},
        RefusalCase{"BadStillFinger", R"({"t":1,"gesture":"tap","fingers":2,"at":[1,1],"still_at":[5]})", 1, "still_at: expected [x, y]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputScriptParser, AFileThatCannotBeReadIsNamed) {
  try {
    InputScriptParser().ParseFile("/nonexistent/moves.jsonl");
    FAIL() << "accepted";
  } catch (const InputScriptError& e) {
    EXPECT_EQ(e.line(), 0);
    EXPECT_STREQ(e.what(), "/nonexistent/moves.jsonl: cannot be read");
  }
}

}  // namespace
