// What the simulator refuses, run as a tester runs it: bad flags and values, bad input files and bad
// content each end the run with a non-zero exit and a message saying what was wrong and where.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/sim_process.h"

using testsupport::RunSimWith;
using testsupport::TempFolder;

namespace {

// An unknown spell ends with this code too, although it takes the content to tell that the name is
// unknown: the flag is what is wrong.
constexpr int kBadFlags = 2;  // flags and input files
constexpr int kBadContent = 3;

// ---- flags and their values ---------------------------------------------------------------------------

struct FlagCase {
  // The name becomes part of the test's name, so it may hold only letters, digits and underscores,
  // and must be unique within the suite.
  const char* name;
  std::vector<std::string> args;
  // A piece of the expected error text, not the whole of it: it is searched for, so whatever the
  // simulator prints before or after it does not matter.
  std::string message;
};
// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// FlagCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class RefusedFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(RefusedFlags, ExitWithAMessageNamingTheFlag) {
  TempFolder save;
  std::vector<std::string> args{"--save-dir", save.Path("save")};
  // The case's own flags come last, so one that lacks its value, such as --dt, really stands at
  // the end of the command line.
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const testsupport::SimOutput r = RunSimWith(args);
  EXPECT_EQ(r.exitCode, kBadFlags) << r.err;
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "") << "a refused run prints no summary";
  // Path only names the folder inside the temporary one and does not create it, so finding it here
  // would mean that the refused run had made it.
  EXPECT_FALSE(std::filesystem::exists(save.Path("save"))) << "a refused run must not touch the saved state";
}

// Several cases sit right at a limit. The time 253402300800 is one second past
// 9999-12-31T23:59:59Z, the last one accepted, and rank 4 is one above the highest. The step of
// 1e-300 is above 0 and so a valid --dt by itself; it is refused together with the run length,
// since 120 / 1e-300 is far more than 1000000000 frames. The message names 120 although the case
// passes no --max-seconds, so it also pins the default length.
INSTANTIATE_TEST_SUITE_P(
    Sim, RefusedFlags,
    ::testing::Values(
        FlagCase{"UnknownFlag", {"--frobnicate"}, "unknown flag --frobnicate"},
        FlagCase{"StrayArgument", {"seven"}, "unexpected argument \"seven\" (flags start with --)"},
        FlagCase{"ValueMissingAtTheEnd", {"--dt"}, "--dt needs a value"},
        FlagCase{"ValueMissingBeforeTheNextFlag", {"--input", "--json"}, "--input needs a value, got the flag --json"},
        FlagCase{"ValueOnAFlagThatTakesNone", {"--json=yes"}, "--json takes no value"},
        FlagCase{"StepOfZero", {"--dt", "0"}, "--dt: expected a number of seconds above 0 and at most 0.333333, got \"0\""},
        FlagCase{"StepNotANumber", {"--dt", "abc"}, "--dt: expected a number of seconds above 0 and at most 0.333333, got \"abc\""},
        FlagCase{"StepWithTrailingText", {"--dt", "0.5s"}, "--dt: expected a number of seconds above 0 and at most 0.333333, got \"0.5s\""},
        // A longer step would be cut to the engine's longest frame: the run would play less game time.
        FlagCase{"StepLongerThanTheLongestFrame", {"--dt", "1", "--max-seconds", "60"}, "--dt: expected a number of seconds above 0 and at most 0.333333, got \"1\""},
        FlagCase{"StepNotANumberAtAll", {"--dt", "nan"}, "--dt: expected a number of seconds above 0 and at most 0.333333, got \"nan\""},
        FlagCase{"NegativeRunLength", {"--max-seconds", "-1"}, "--max-seconds: expected a number of seconds above 0 and at most 10000000, got \"-1\""},
        FlagCase{"EndlessRunLength", {"--max-seconds", "inf"}, "--max-seconds: expected a number of seconds above 0 and at most 10000000, got \"inf\""},
        FlagCase{"StepSoSmallTheRunNeverEnds", {"--dt", "1e-300"}, "--max-seconds 120 at --dt 1e-300 would run more than 1000000000 frames"},
        FlagCase{"NegativeSeed", {"--seed", "-3"}, "--seed: expected a whole number of at least 0, got \"-3\""},
        FlagCase{"MissionZero", {"--mission", "0"}, "--mission: expected a mission number of at least 1, got \"0\""},
        FlagCase{"MissionAndSurvival", {"--mission", "2", "--survival"}, "--mission and --survival exclude each other"},
        FlagCase{"UnknownPlayer", {"--player", "robot"}, "--player: expected idle, bot or script, got \"robot\""},
        FlagCase{"ScriptedPlayerWithoutInput", {"--player", "script"}, "--player script needs --input FILE"},
        FlagCase{"EmptyInputName", {"--input="}, "--input: expected a file, got \"\""},
        FlagCase{"EmptyContentName", {"--content="}, "--content: expected a folder, got \"\""},
        FlagCase{"ContentFolderMissing", {"--content", "no/such/content"}, "--content: no folder \"no/such/content\""},
        FlagCase{"ScreenTooSmall", {"--screen", "10x10"}, "--screen: expected WIDTHxHEIGHT in pixels, e.g. 1080x1920, got \"10x10\""},
        FlagCase{"ScreenWithoutHeight", {"--screen", "1080x"}, "--screen: expected WIDTHxHEIGHT in pixels, e.g. 1080x1920, got \"1080x\""},
        FlagCase{"ScreenInWords", {"--screen", "1080by1920"}, "--screen: expected WIDTHxHEIGHT in pixels, e.g. 1080x1920, got \"1080by1920\""},
        FlagCase{"NowPastTheYear9999", {"--now", "253402300800"}, "--now: expected seconds since 1970-01-01T00:00:00Z from 0 to 253402300799, got \"253402300800\""},
        FlagCase{"NowNeitherDateNorSeconds", {"--now", "tomorrow"}, "(or whole seconds since 1970-01-01T00:00:00Z)"},
        FlagCase{"RankAboveThree", {"--rank", "SpellBolt=4"}, "--rank: expected SPELL=RANK with a rank from 0 to 3, got \"SpellBolt=4\""},
        FlagCase{"RankWithoutSpell", {"--rank", "=2"}, "--rank: expected SPELL=RANK with a rank from 0 to 3, got \"=2\""},
        FlagCase{"RankWithoutRank", {"--rank", "SpellBolt"}, "--rank: expected SPELL=RANK with a rank from 0 to 3, got \"SpellBolt\""}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// The spells are known once the content is read: an unknown one is refused then, with the names of those
// there are.
TEST(RefusedSpells, AnUnknownSpellIsRefusedNamingTheFlag) {
  for (const char* flag : {"--rank", "--active"}) {
    TempFolder save;
    // --rank wants SPELL=RANK, so the name gets a rank within range; otherwise the form of the
    // value would be refused before the name was looked up.
    std::string value = std::string(flag) == "--rank" ? "Frostbite=2" : "Frostbite";
    const testsupport::SimOutput r = RunSimWith({"--save-dir", save.Path("save"), flag, value, "--max-seconds", "1"});
    EXPECT_EQ(r.exitCode, kBadFlags) << r.err;
    EXPECT_NE(r.err.find(std::string(flag) + ": no spell \"Frostbite\""), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(RefusedInput, AFolderGivenAsTheInputFileIsNotAnEmptyScript) {
  TempFolder dir;
  // Writing a file into it is what creates the folder. On Linux a folder can be opened as a file
  // and then gives no data, which a reader could take for a script without lines.
  dir.Write("scripts/note.txt", "");
  const testsupport::SimOutput r = RunSimWith({"--save-dir", dir.Path("save"), "--input", dir.Path("scripts")});
  EXPECT_EQ(r.exitCode, kBadFlags) << r.err;
  // The whole path is expected back in quotes, so the message shows which argument was wrong.
  EXPECT_NE(r.err.find("--input: expected a file, got \"" + dir.Path("scripts").string() + "\""), std::string::npos) << r.err;
}

// ---- input files --------------------------------------------------------------------------------------

struct InputCase {
  const char* name;
  // The empty string stands for a missing file, so a file that exists but is empty cannot be
  // written as a case here.
  std::string lines;  // the file's text; none: the file does not exist
  std::string message;  // after "--input: <file>: "
};
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class RefusedInputFile : public ::testing::TestWithParam<InputCase> {};

TEST_P(RefusedInputFile, ExitWithTheFileTheLineAndTheReason) {
  TempFolder dir;
  const std::string file = GetParam().lines.empty() ? dir.Path("missing.jsonl") : dir.Write("input.jsonl", GetParam().lines);
  // The run would last a tenth of a second, yet some of the bad lines are timed at 1 or 2 seconds.
  // They can be refused only if the file is checked as a whole when it is read, not line by line
  // as the battle reaches them.
  const testsupport::SimOutput r = RunSimWith({"--save-dir", dir.Path("save"), "--max-seconds", "0.1", "--input", file});
  EXPECT_EQ(r.exitCode, kBadFlags) << r.err;
  // The reason has to follow the file's name directly, so a case also pins that the line number
  // comes first.
  EXPECT_NE(r.err.find("--input: " + file + ": " + GetParam().message), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Sim, RefusedInputFile,
    ::testing::Values(
        InputCase{"Unreadable", "", "cannot be read"},
        // Blank lines count, so the number is the one an editor shows.
        InputCase{"SwipeWithoutAnEnd",
                  "{\"t\":0,\"touch\":{\"id\":0,\"phase\":\"began\",\"x\":1,\"y\":2}}\n\n"
                  "{\"t\":1,\"gesture\":\"swipe\",\"fingers\":1,\"from\":[1,2]}\n",
                  "line 3: to: missing"},
        InputCase{"NotJson", "{\"t\":0,\"gesture\":\"tap\",\"at\":[1,2]}\n{\"t\":1, gesture}\n", "line 2: not valid JSON"},
        InputCase{"TouchMovingBeforeItBegan", "{\"t\":0.5,\"touch\":{\"id\":3,\"phase\":\"moved\",\"x\":1,\"y\":2}}\n",
                  "line 1: touch 3 is not down"},
        InputCase{"TimeGoingBack", "{\"t\":2,\"gesture\":\"tap\",\"at\":[1,2]}\n{\"t\":1,\"gesture\":\"tap\",\"at\":[1,2]}\n",
                  "line 2: t: 1 comes before the 2 of line 1"},
        // Converted first, 2^32 + 1 would pass for 1.
        InputCase{"SpawnCountBeyond32Bits", "{\"t\":0,\"spawn\":\"Footman\",\"count\":4294967297}\n",
                  "line 1: count: expected a whole number from 1 to 1000, got 4294967297"},
        InputCase{"SpawnWithAKeyOfItsOwn", "{\"t\":0,\"spawn\":\"Footman\",\"cuont\":4}\n",
                  "line 1: cuont: unknown key; known here: \"t\", \"spawn\", \"count\""},
        InputCase{"NumberBeyondADouble", "{\"t\":1e999,\"gesture\":\"tap\",\"at\":[1,2]}\n",
                  "line 1: t: the number 1e999 is too large to be read"},
        // The refusal quotes a short excerpt, never the whole line.
        InputCase{"LineNestedTooDeep", "{\"t\":0,\"gesture\":" + std::string(60000, '[') + std::string(60000, ']') + "}\n",
                  "line 1: gesture[0][0][0][0][0][0][0]: nested more than 8 levels deep\n"}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

// ---- content ------------------------------------------------------------------------------------------

struct ContentCase {
  const char* name;
  // Paths are relative to the content folder. A file named here replaces the one the test writes
  // by default under the same path, as the store notice cases do.
  std::vector<std::pair<std::string, std::string>> files;  // beside an empty scene list and empty libraries
  // It starts with the content folder's own name, such as content/scenes/Keep.json, not with the
  // temporary path above it.
  std::string message;  // after "bad content: "
};
void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class RefusedContent : public ::testing::TestWithParam<ContentCase> {};

// Used to build JSON nested thousands of levels deep, and the repeated [0] of an expected path.
// Zero or fewer times gives an empty text.
std::string Repeat(const std::string& text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
}

// An invader template "Brute" whose Soldier has the given fields.
std::vector<std::pair<std::string, std::string>> Invader(const std::string& fields) {
  // The fields are pasted in as raw text, so a case can hold what a JSON value in memory could
  // not: the same key twice, or 1e999. They follow a comma and so must not be empty. Given "Life":
  // -5, the component reads {"type": "Soldier", "Life": -5}.
  return {{"scenes/scenes.json", R"({"scenes": []})"},
          {"templates/Brute.json", R"({"components": [{"type": "Soldier", )" + fields + "}]}"}};
}
// A scene "Keep" of the given objects.
std::vector<std::pair<std::string, std::string>> Scene(const std::string& objects) {
  // The objects are the text of a whole JSON array, brackets included. The name in the scene list
  // and the name of the file have to match, or the run would be refused for a missing scene
  // instead.
  return {{"scenes/scenes.json", R"({"scenes": ["Keep"]})"}, {"scenes/Keep.json", R"({"objects": )" + objects + "}"}};
}

TEST_P(RefusedContent, ExitsNamingTheFileTheObjectAndTheField) {
  TempFolder dir;
  // The placeholder files are there to create the two folders, so that the libraries exist but are
  // empty and the case's own files are what gets refused.
  dir.Write("content/sounds/.keep", "");
  dir.Write("content/animation/.keep", "");
  // Valid notices for the cases that are about something else. They are written before the case's
  // files, so that a case with bad notices overwrites them; in the other order its bad text would
  // be lost.
  dir.Write("content/texts/store_notices.json", R"({"DamagedToast": "reset", "UnavailableToast": "not saved"})");
  for (const auto& [path, text] : GetParam().files) dir.Write("content/" + path, text);
  const testsupport::SimOutput r = RunSimWith({"--save-dir", dir.Path("save"), "--content", dir.Path("content"), "--max-seconds", "0.1"});
  EXPECT_EQ(r.exitCode, kBadContent) << r.err;
  EXPECT_NE(r.err.find("bad content: " + GetParam().message), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// The two cases about a wrong notice key or text give no scene list at all, so they rely on the
// notices being read before it. In a template, faults of the text itself (a number no double can
// hold, a key given twice, nesting too deep) are reported under <root> with an indexed path such
// as components[0].Life. Faults in a value that could be read name the object instead, as in
// Brute: Soldier.Life. So 1e999 is quoted as written, while 1e39, which fits a double but not a
// float, comes back as 1e+39.
INSTANTIATE_TEST_SUITE_P(
    Sim, RefusedContent,
    ::testing::Values(
        ContentCase{"MistypedFieldInAScene",
                    {{"scenes/scenes.json", R"({"scenes": ["Keep"]})"},
                     {"scenes/Keep.json", R"({"objects": [{"name": "Gate", "children": [{"name": "Ward", "components": [{"type": "SphereCollider", "Radius": "wide"}]}]}]})"}},
                    "content/scenes/Keep.json: Gate/Ward: SphereCollider.Radius: expected a number, got a text"},
        ContentCase{"OutOfRangeFieldInATemplate",
                    {{"scenes/scenes.json", R"({"scenes": []})"},
                     {"templates/Orb.json", R"({"components": [{"type": "SphereCollider", "Radius": -1}]})"}},
                    "content/templates/Orb.json: Orb: SphereCollider.Radius: expected a number of at least 0 and of at most 10000, got -1"},
        ContentCase{"SceneListedWithoutAFile", {{"scenes/scenes.json", R"({"scenes": ["Missing"]})"}},
                    "content/scenes/scenes.json: <root>: scenes: no file for scene \"Missing\""},
        ContentCase{"EmptyStoreNotice",
                    {{"texts/store_notices.json", R"({"DamagedToast": "", "UnavailableToast": "not saved"})"}},
                    "content/texts/store_notices.json: StoreNotices: DamagedToast: expected a text that is not empty"},
        ContentCase{"MisspeltStoreNotice",
                    {{"texts/store_notices.json", R"({"DamagedToast": "reset", "UnavailableToast": "x", "DamageToast": "y"})"}},
                    "content/texts/store_notices.json: StoreNotices: DamageToast: unknown key; known here: \"DamagedToast\", \"UnavailableToast\""},
        // Every authored number is read within its range, before it can overflow in a battle.
        ContentCase{"LifeBeyondADouble", Invader(R"("Life": 1e999)"),
                    "content/templates/Brute.json: <root>: components[0].Life: the number 1e999 is too large to be read"},
        ContentCase{"NegativeLife", Invader(R"("Life": -5)"),
                    "content/templates/Brute.json: Brute: Soldier.Life: expected a whole number from 1 to 1000000, got -5"},
        ContentCase{"DamageBeyondAnInt", Invader(R"("Life": 5, "Dammage": 3e9)"),
                    "content/templates/Brute.json: Brute: Soldier.Dammage: expected a number of at least 0 and of at most 1000000, got 3000000000.0"},
        ContentCase{"AnimatorSpeedBeyondAFloat", Invader(R"("Life": 5, "AnimatorInitialSpeed": 1e39)"),
                    "content/templates/Brute.json: Brute: Soldier.AnimatorInitialSpeed: got 1e+39, too large for this field"},
        ContentCase{"KeyGivenTwice", Invader(R"("Life": 5, "Life": 6)"),
                    "content/templates/Brute.json: <root>: components[0].Life: \"Life\" is given twice in one object"},
        ContentCase{"TwoComponentsOfOneKind",
                    {{"scenes/scenes.json", R"({"scenes": []})"},
                     {"templates/Brute.json", R"({"components": [{"type": "Move", "Speed": 1}, {"type": "Move", "Speed": -1}]})"}},
                    "content/templates/Brute.json: Brute: components[1]: a second \"Move\" (components[0] is one)"},
        ContentCase{"NegativeSpeed",
                    {{"scenes/scenes.json", R"({"scenes": []})"}, {"templates/Brute.json", R"({"components": [{"type": "Move", "Speed": -1}]})"}},
                    "content/templates/Brute.json: Brute: Move.Speed: expected a number of at least 0 and of at most 100, got -1"},
        ContentCase{"HugeScale",
                    {{"scenes/scenes.json", R"({"scenes": []})"}, {"templates/Brute.json", R"({"scale": [1, 1e30, 1]})"}},
                    "content/templates/Brute.json: Brute: scale: expected each part from -10000 to 10000, got [1,1e+30,1]"},
        ContentCase{"ChildrenOfOneName",
                    {{"scenes/scenes.json", R"({"scenes": []})"},
                     {"templates/Brute.json", R"({"children": [{"name": "Arm"}, {"name": "Arm"}]})"}},
                    "content/templates/Brute.json: Brute: children: two children named \"Arm\""},
        ContentCase{"WayPointLeadingToItself", Scene(R"([{"name": "W", "components": [{"type": "WayPoint", "_nextWayPoints": ["W"]}]}])"),
                    "content/scenes/Keep.json: W: WayPoint._nextWayPoints: [0]: leads to the way-point itself"},
        // Nesting that would overflow a recursive reader's stack is refused as the file is read, with
        // the start of the path to where it went too deep.
        ContentCase{"ChildrenNested20000Deep",
                    {{"scenes/scenes.json", R"({"scenes": []})"},
                     {"templates/Deep.json", Repeat(R"({"name": "A", "children": [)", 20000) + R"({"name": "A"})" + Repeat("]}", 20000)}},
                    "content/templates/Deep.json: <root>: children[0].children[0].children[0].children[0].children[0]....: "
                    "nested more than 64 levels deep"},
        ContentCase{"StoreNoticeNested20000Deep",
                    {{"scenes/scenes.json", R"({"scenes": []})"},
                     {"texts/store_notices.json", R"({"DamagedToast": )" + Repeat("[", 20000) + Repeat("]", 20000) + R"(, "UnavailableToast": "x"})"}},
                    "content/texts/store_notices.json: <root>: DamagedToast" + Repeat("[0]", 16) + "...: nested more than 64 levels deep"},
        ContentCase{"WayPointLeadingToNothing", Scene(R"([{"name": "W", "components": [{"type": "WayPoint", "_nextWayPoints": [null]}]}])"),
                    "content/scenes/Keep.json: W: WayPoint._nextWayPoints: [0]: leads to nothing"}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

// The texts the battle's screens compose are held against the table once the scenes have loaded: a
// missing one, or one with a placeholder the code gives no argument for, ends the run before the
// first frame is shown, naming the file and the key.
TEST(RefusedContent, TheBattlesTextsAreCheckedAtLoad) {
  struct Case {
    const char* key;
    // Removing the key and giving it a bad text are different faults: the first is reported under
    // "texts", since no file holds the key, the second under the file the text came from.
    std::optional<std::string> text;  // none: the key is removed
    std::string message;              // after "bad content: "
  };
  // ClockFormat is given two arguments, numbered from 0, so {2:00} is one past the last, although
  // the text has two placeholders and the count alone would look right.
  for (const Case& c :
       {Case{"LevelFormat", std::nullopt, "texts: LevelFormat: no text of this key; the battle's screens need it"},
        Case{"QuestKill", std::nullopt, "texts: QuestKill: no text of this key; the mission quests need it"},
        Case{"ClockFormat", "{0:00}:{2:00}",
             "texts/battle.json: ClockFormat: \"{0:00}:{2:00}\": {2:00} names no argument; the text is given 2, {0} to {1}"}}) {
    // A fresh copy for each case keeps the edits from adding up; otherwise the key removed first
    // would be reported again in the later cases.
    testsupport::ContentCopy content;
    content.Edit("texts/battle.json", [&c](testsupport::Json& texts) {
      if (c.text)
        texts[c.key] = *c.text;
      else
        texts.erase(c.key);
    });
    TempFolder save;
    // The second of game time is just a bound: the run should end while loading, and if the check
    // were gone it would still stop soon and fail on its exit code.
    const testsupport::SimOutput r =
        RunSimWith({"--save-dir", save.Path("save"), "--content", content.Path(), "--mission", "1", "--max-seconds", "1"});
    EXPECT_EQ(r.exitCode, kBadContent) << r.err;
    EXPECT_NE(r.err.find("skelvane-sim: bad content: " + c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// So are the menus' own: the main menu, the mission list, the quests screen and the daily gift.
TEST(RefusedContent, TheMenusTextsAreCheckedAtLoad) {
  struct Case {
    // The menus' texts are spread over several files, so a case also names the one to edit.
    const char* file;
    const char* key;
    std::optional<std::string> text;  // none: the key is removed
    std::string message;              // after "bad content: "
  };
  // The reward text is given a single argument, {0}, so X{1} is already out of range. In the other
  // cases the key is removed, and the message ends with the part of the game that needs it.
  for (const Case& c :
       {Case{"texts/menus.json", "MissionTitle", std::nullopt, "texts: MissionTitle: no text of this key; the menus need it"},
        Case{"texts/quests.json", "QuestDurationHours", std::nullopt,
             "texts: QuestDurationHours: no text of this key; the continuous quests need it"},
        Case{"texts/quests.json", "QuestRewardFormat", "X{1}",
             "texts/quests.json: QuestRewardFormat: \"X{1}\": {1} names no argument; the text is given one, {0}"},
        Case{"texts/daily_gift.json", "GiftTapToOpen", std::nullopt,
             "texts: GiftTapToOpen: no text of this key; the gift's button and panel need it"}}) {
    testsupport::ContentCopy content;
    content.Edit(c.file, [&c](testsupport::Json& texts) {
      if (c.text)
        texts[c.key] = *c.text;
      else
        texts.erase(c.key);
    });
    TempFolder save;
    // The run goes straight to a mission, and a fault in the menus' texts must still end it: the
    // check does not wait for a menu to be opened.
    const testsupport::SimOutput r =
        RunSimWith({"--save-dir", save.Path("save"), "--content", content.Path(), "--mission", "1", "--max-seconds", "1"});
    // The key is added to the message because the cases share one loop, and the error output alone
    // may not tell which of them failed.
    EXPECT_EQ(r.exitCode, kBadContent) << c.key << ": " << r.err;
    EXPECT_NE(r.err.find("skelvane-sim: bad content: " + c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
