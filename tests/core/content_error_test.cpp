// Bad content stops the load with one message, "file: object path: field: reason", and never crashes.
// Each case writes a small content folder and names the exact message it must give.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "tests/core/content_test_types.h"
#include "tests/core/core_test_support.h"

using namespace engine;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A scene "Bad" holding the given objects (a JSON list), listed so that validation builds it.
Files Scene(const std::string& objects) {
  // The objects text goes in as raw JSON, neither quoted nor checked, so a case can also pass
  // something that is no list at all, as SceneObjectsNotAList does. Without the scenes.json entry
  // nothing would ask for Bad.json to be built.
  return {{"scenes/scenes.json", R"({"scenes": ["Bad"]})"}, {"scenes/Bad.json", R"({"objects": )" + objects + "}"}};
}

// A scene whose one object, Castle, carries a Tower with the given fields (besides the required
// Damage), next to a Gate carrying a Probe.
Files CastleTower(const std::string& fields) {
  // Damage is always given, because it is required and its absence would be a second error
  // competing with the one under test. The comma is added only when there are fields, since a
  // trailing comma would turn the case into a syntax error. Gate gives references something to
  // find: it exists, but it carries no Tower and offers no "Open", which the Partner and OnFire
  // cases rely on. It also comes after Castle, so a reference to it points forward; in
  // DanglingReferenceInAList it resolves at index 0 and the error falls on index 1.
  return Scene(R"([{"name": "Castle", "components": [{"type": "Tower", "Damage": 1)" + (fields.empty() ? "" : ", " + fields) +
               R"(}]}, {"name": "Gate", "components": [{"type": "Probe"}]}])");
}

// One row of the table below: the files to write and the single message that loading them must
// produce. A row should hold exactly one mistake, as the load stops at the first one it meets.
struct BadContent {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // Pairs of path and text, with paths relative to the content root. Cases about templates or
  // assets list only those files and no scene.
  Files files;
  // The whole text of the error, compared character by character, including the path that starts
  // with content/ and any quotes around values.
  std::string message;
};
// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// BadContent. Without it a failing case would be printed as the raw bytes of the struct instead of
// its name.
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }

// Carries no state of its own; it only gives the test body access to the current row through
// GetParam(). Each case makes its own folder and library, so nothing passes from one to the next.
class BadContentFile : public ::testing::TestWithParam<BadContent> {};

}  // namespace

// Runs once per row: it writes the row's files to a fresh folder, loads and validates them, and
// compares the error that comes out. The test passes only through the catch block.
TEST_P(BadContentFile, StopsTheLoadWithItsMessage) {
  // The loader knows component and asset types by their registered names, so without this even a
  // correct Tower would be reported as unknown. Registration happens once per process, which makes
  // the call harmless in every case after the first.
  coretest::RegisterContentTypes();
  // Declared before the library, so it is destroyed after it and the folder outlives whatever was
  // loaded from it.
  coretest::TempContent content;
  // The order of the pairs should not matter to the result. In the duplicate cases the message
  // names the file whose path sorts later, such as templates/b/Guard.json after
  // templates/a/Guard.json.
  for (const auto& [path, text] : GetParam().files) content.Write(path, text);
  ContentLibrary library;
  try {
    // Both steps share one try block, because a mistake may surface while files are read or only
    // when a scene is built, and the test accepts it from either.
    library.Load(content.Root());
    // Builds the listed scenes, which is what brings mistakes inside Bad.json to light: its
    // objects, components and references.
    library.ValidateScenes();
    // Reached only if both steps succeeded. FAIL() records the failure and returns from the test;
    // it throws no ContentError, so the catch block below is not entered.
    FAIL() << "loaded without complaint";
  } catch (const ContentError& e) {
    // Only a ContentError is caught. Any other exception leaves the body and GoogleTest reports it
    // as a failure, so a load that breaks in another way cannot pass.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Paths in the messages show where a mistake lies: a child is Castle/Gate, a list element is
// Targets[1], an object with no name is <unnamed> and the top of a file is <root>. Limits are
// tested just past the edge, as with layer 32 where 31 is the last allowed. In InvalidJson the
// second line has two spaces, a brace at column 3, "name" in 4 to 9 and "Castle" in 11 to 18, so
// column 18 is the end of the unexpected text. The function at the end turns each row's name into
// the test's name.
INSTANTIATE_TEST_SUITE_P(
    Content, BadContentFile,
    ::testing::Values(
        // ---- fields
        BadContent{"MissingRequiredField", Scene(R"([{"name": "Castle", "components": [{"type": "Tower"}]}])"),
                   "content/scenes/Bad.json: Castle: Tower.Damage: missing (required)"},
        BadContent{"MistypedField", Scene(R"([{"name": "Castle", "components": [{"type": "Tower", "Damage": "high"}]}])"),
                   "content/scenes/Bad.json: Castle: Tower.Damage: expected a whole number, got a text (\"high\")"},
        BadContent{"MistypedFieldOfAChild",
                   Scene(R"([{"name": "Castle", "children": [{"name": "Gate", "components": [{"type": "Tower", "Damage": 1, "Range": "far"}]}]}])"),
                   "content/scenes/Bad.json: Castle/Gate: Tower.Range: expected a number, got a text (\"far\")"},
        BadContent{"UnknownField", CastleTower(R"("Dmg": 2)"), "content/scenes/Bad.json: Castle: Tower.Dmg: no such field"},
        BadContent{"UnknownComponent", Scene(R"([{"name": "Castle", "components": [{"type": "Turret"}]}])"),
                   "content/scenes/Bad.json: Castle: components[0]: unknown component type \"Turret\""},
        BadContent{"AnAssetTypeUsedAsAComponent", Scene(R"([{"name": "Castle", "components": [{"type": "Spell"}]}])"),
                   "content/scenes/Bad.json: Castle: components[0]: unknown component type \"Spell\""},
        BadContent{"BadEnumValue", CastleTower(R"("Element": "Water")"),
                   "content/scenes/Bad.json: Castle: Tower.Element: unknown value \"Water\"; expected one of \"Fire\", \"Ice\""},
        BadContent{"CurveKeysGoingBack", CastleTower(R"("Growth": {"keys": [[1, 0], [0, 1]]})"),
                   "content/scenes/Bad.json: Castle: Tower.Growth: keys[1]: times must not go back"},
        BadContent{"CurveRangeOfThree", CastleTower(R"("Growth": [1, 2, 3])"),
                   "content/scenes/Bad.json: Castle: Tower.Growth: a curve given as a range needs [min, max]"},
        BadContent{"CurveWithAnUnknownMode", CastleTower(R"("Growth": {"keys": [[0, 1]], "mode": "bouncy"})"),
                   "content/scenes/Bad.json: Castle: Tower.Growth: curve mode: expected \"smooth\", \"linear\" or \"constant\""},
        // ---- references
        BadContent{"DanglingReference", CastleTower(R"("Target": "Nowhere")"),
                   "content/scenes/Bad.json: Castle: Tower.Target: no object \"Nowhere\" in this file"},
        BadContent{"DanglingReferenceInAList", CastleTower(R"("Targets": ["Gate", "Nowhere"])"),
                   "content/scenes/Bad.json: Castle: Tower.Targets[1]: no object \"Nowhere\" in this file"},
        BadContent{"ReferenceToAMissingTemplate", CastleTower(R"("Projectile": "template:Arrow")"),
                   "content/scenes/Bad.json: Castle: Tower.Projectile: no template named \"Arrow\""},
        BadContent{"ReferenceToAMissingAsset", CastleTower(R"("Spell": "asset:Spells/Fireball")"),
                   "content/scenes/Bad.json: Castle: Tower.Spell: no asset \"Spells/Fireball\" (expected \"asset:Folder/Name\")"},
        BadContent{"ReferenceToAnObjectWithoutTheComponent", CastleTower(R"("Partner": "Gate")"),
                   "content/scenes/Bad.json: Castle: Tower.Partner: \"Gate\" has no component of the referenced type"},
        BadContent{"OperationNoComponentOfTheTargetOffers",
                   CastleTower(R"("OnFire": [{"target": "Gate", "operation": "Open"}])"),
                   "content/scenes/Bad.json: Castle: Tower.OnFire[0]: \"Gate\" has no component offering \"Open\""},
        BadContent{"CallbackTargetMissing", CastleTower(R"("OnFire": [{"target": "Nowhere", "operation": "Ping"}])"),
                   "content/scenes/Bad.json: Castle: Tower.OnFire[0]: no object \"Nowhere\" in this file"},
        BadContent{"CallbackObjectArgumentMissing",
                   CastleTower(R"("OnFire": [{"target": "Gate", "operation": "Say", "arg": {"object": "Nowhere"}}])"),
                   "content/scenes/Bad.json: Castle: Tower.OnFire[0]: no object \"Nowhere\" in this file"},
        BadContent{"ReferenceInsideATemplateToAnObjectOutsideIt",
                   {{"templates/Guard.json",
                     R"({"children": [{"name": "Shield", "components": [{"type": "Tower", "Damage": 1, "Target": "Sword"}]}]})"}},
                   "content/templates/Guard.json: Guard/Shield: Tower.Target: no object \"Sword\" in this template"},
        // ---- objects and templates
        BadContent{"TemplateInstanceNamingNoTemplate", Scene(R"([{"template": "Nope", "name": "Tower1"}])"),
                   "content/scenes/Bad.json: Tower1: template: no template named \"Nope\""},
        BadContent{"ObjectWithoutAName", Scene(R"([{"components": []}])"),
                   "content/scenes/Bad.json: <unnamed>: name: every object needs a name"},
        BadContent{"UnknownObjectEntry", Scene(R"([{"name": "Castle", "colour": "red"}])"),
                   "content/scenes/Bad.json: Castle: colour: unknown object entry"},
        BadContent{"LayerOutOfRange", Scene(R"([{"name": "Castle", "layer": 32}])"),
                   "content/scenes/Bad.json: Castle: layer: expected a whole number from 0 to 31, got 32"},
        BadContent{"TagNotAText", Scene(R"([{"name": "Castle", "tag": 7}])"),
                   "content/scenes/Bad.json: Castle: tag: expected a text, got a whole number (7)"},
        BadContent{"ActiveNotABool", Scene(R"([{"name": "Castle", "active": "yes"}])"),
                   "content/scenes/Bad.json: Castle: active: expected true or false, got a text (\"yes\")"},
        BadContent{"NameNotAText", Scene(R"([{"name": 3}])"),
                   "content/scenes/Bad.json: <unnamed>: name: expected a text, got a whole number (3)"},
        BadContent{"ComponentsNotAList", Scene(R"([{"name": "Castle", "components": {"type": "Tower"}}])"),
                   "content/scenes/Bad.json: Castle: components: expected a list, got an object"},
        BadContent{"ComponentWithoutAType", Scene(R"([{"name": "Castle", "components": [{"Damage": 1}]}])"),
                   "content/scenes/Bad.json: Castle: components[0]: expected {\"type\": \"ComponentName\", ...}"},
        BadContent{"ChildrenNotAList", Scene(R"([{"name": "Castle", "children": "Gate"}])"),
                   "content/scenes/Bad.json: Castle: children: expected a list, got a text (\"Gate\")"},
        BadContent{"TemplateNameNotAText", Scene(R"([{"name": "Tower1", "template": 5}])"),
                   "content/scenes/Bad.json: Tower1: template: expected a text that is not empty, got a whole number (5)"},
        BadContent{"DuplicateTemplateName",
                   {{"templates/a/Guard.json", R"({"name": "Guard"})"}, {"templates/b/Guard.json", R"({"name": "Guard"})"}},
                   "content/templates/b/Guard.json: Guard: duplicate template name"},
        BadContent{"TemplateNamedApartFromItsFile", {{"templates/Guard.json", R"({"name": "Knight"})"}},
                   "content/templates/Guard.json: Guard: name: a template's name must be its file name"},
        BadContent{"SceneWithoutObjects", {{"scenes/scenes.json", R"({"scenes": ["Bad"]})"}, {"scenes/Bad.json", R"({"things": []})"}},
                   "content/scenes/Bad.json: <root>: things: unknown key; known here: \"objects\""},
        BadContent{"SceneObjectsNotAList", Scene(R"({"name": "Castle"})"),
                   "content/scenes/Bad.json: <root>: objects: expected a list of objects, got an object"},
        BadContent{"SceneNameNotAText", {{"scenes/scenes.json", R"({"scenes": ["Bad", 2]})"}, {"scenes/Bad.json", R"({"objects": []})"}},
                   "content/scenes/scenes.json: <root>: scenes[1]: expected a text that is not empty, got a whole number (2)"},
        BadContent{"SceneListedWithoutAFile", {{"scenes/scenes.json", R"({"scenes": ["Missing"]})"}},
                   "content/scenes/scenes.json: <root>: scenes: no file for scene \"Missing\""},
        // ---- data assets
        BadContent{"DuplicateAssetName",
                   {{"assets/Spells/Fire.json", R"({"type": "Spell"})"}, {"assets/Spells/old/Fire.json", R"({"type": "Spell"})"}},
                   "content/assets/Spells/old/Fire.json: Spells/Fire: duplicate asset name in Spells"},
        BadContent{"UnknownAssetType", {{"assets/Spells/Fire.json", R"({"type": "Potion"})"}},
                   "content/assets/Spells/Fire.json: Spells/Fire: type: unknown asset type \"Potion\""},
        BadContent{"AssetWithoutAType", {{"assets/Spells/Fire.json", R"({"Cost": 1})"}},
                   "content/assets/Spells/Fire.json: Spells/Fire: type: missing (an asset needs its \"type\")"},
        BadContent{"MistypedAssetField", {{"assets/Spells/Fire.json", R"({"type": "Spell", "Cost": "cheap"})"}},
                   "content/assets/Spells/Fire.json: Spells/Fire: Spell.Cost: expected a whole number, got a text (\"cheap\")"},
        BadContent{"DanglingAssetReferenceInAnAsset",
                   {{"assets/Spells/Fire.json", R"({"type": "Spell", "Upgrade": "asset:Spells/Inferno"})"}},
                   "content/assets/Spells/Fire.json: Spells/Fire: Spell.Upgrade: no asset \"Spells/Inferno\" (expected \"asset:Folder/Name\")"},
        // ---- syntax
        BadContent{"InvalidJson", {{"scenes/scenes.json", R"({"scenes": ["Bad"]})"}, {"scenes/Bad.json", "{\"objects\": [\n  {\"name\" \"Castle\"}]}"}},
                   "content/scenes/Bad.json: not valid JSON (line 2, column 18: syntax error while parsing object separator - "
                   "unexpected string literal; expected ':')"}),
    [](const ::testing::TestParamInfo<BadContent>& info) { return std::string(info.param.name); });
