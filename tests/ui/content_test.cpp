// UI content as authored: the sprite list, sprite names and rectangles checked when they load, each
// fault named by file, object and field.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/register.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"

namespace ui_test {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Both sprites are also text sprites, so Panel is number 0 and Coin number 1. The two files named
// here are the ones SetUp writes; Coin leaves out its border.
constexpr const char* kSprites = R"({"sprites": [
  {"name": "Panel", "file": "panel.svg", "size": [96, 96], "border": [32, 32, 32, 32]},
  {"name": "Coin", "file": "coin.svg", "size": [64, 64]}], "textSprites": ["Panel", "Coin"]})";

// Each test writes its own content folder under the temp directory, loads it with LoadError and
// looks at the error or at the loaded objects. SetUp supplies only what most cases share; the
// sprite list and the templates are left to the test.
class UiContent : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests that run at the same time in separate processes
  // out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("skelvane-ui-content-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  SpriteCatalogue sprites;
  TextTable texts;
  ContentLibrary library;

  void SetUp() override {
    // Templates name their components by type, such as "RectTransform", so the types are
    // registered before anything is loaded.
    RegisterUiTypes(TypeRegistry::Global());
    // create_directories also makes missing parents. A parameterised test needs that, since its
    // name holds a slash, as in IsRefusedNamingFileObjectAndField/unknown_sprite.
    fs::create_directories(root / "templates");
    fs::create_directories(root / "sprites");
    fs::create_directories(root / "texts");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before a test loads it.
    std::ofstream(root / "texts" / "menus.json") << R"({"PlayButton": "Play", "MissionTitle": "Mission {0}"})";
    std::ofstream(root / "sprites" / "panel.svg") << "<svg/>";
    std::ofstream(root / "sprites" / "coin.svg") << "<svg/>";
  }
  void TearDown() override { fs::remove_all(root); }
  // Replaces a file that is already there. The folder must exist: a stream that can't open writes
  // nothing and raises no error here.
  void Write(const std::string& path, const std::string& json) { std::ofstream(root / path) << json; }
  // The error loading gives, or "" when it loads.
  std::string LoadError() {
    try {
      // Sprites and texts come before the templates, which refer to them by name and key. The
      // first ContentError ends the sequence, so a test sees one fault even if later files hold
      // more; an exception of another type escapes and fails the test.
      sprites.Load(root);
      texts.Load(root);
      library.Load(root);
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
  // The extra fields are spliced in straight after the "type" value, so a non-empty argument must
  // begin with a comma, as in `, "Sprite": "Panel"`.
  std::string Button(const std::string& imageFields, const std::string& rectFields = "") {
    return R"({"components": [{"type": "RectTransform")" + rectFields + R"(}, {"type": "Image")" + imageFields + "}]}";
  }
};

TEST_F(UiContent, AKnownSpriteLoadsAndTheSheetNumbersTextSprites) {
  Write("sprites/sprites.json", kSprites);
  Write("templates/Button.json", Button(R"(, "Sprite": "Panel", "Type": "Sliced")"));
  // An assertion rather than an expectation, because the lines below dereference what loading
  // produced.
  ASSERT_EQ(LoadError(), "");
  const Image* image = library.Template("Button")->GetComponent<Image>();
  EXPECT_EQ(image->sprite, "Panel");
  EXPECT_EQ(image->type, ImageType::Sliced);
  // The fourth number of the "border" array is read back as w.
  EXPECT_EQ(sprites.Find("Panel")->border.w, 32);
  EXPECT_EQ(sprites.TextSprite(1)->name, "Coin");
  // Numbers start at 0, so 2 is one past the end of the two text sprites and gives null.
  EXPECT_EQ(sprites.TextSprite(2), nullptr);
}

TEST_F(UiContent, ALabelNamesItsTextByKey) {
  Write("sprites/sprites.json", kSprites);
  Write("templates/Label.json", R"({"components": [{"type": "RectTransform"}, {"type": "Text", "Key": "PlayButton"}]})");
  ASSERT_EQ(LoadError(), "");
  World world;
  GameObject& label = world.Instantiate(*library.Template("Label"));
  EXPECT_EQ(label.GetComponent<Text>()->text(), "Play");
  // The table hands back the text as authored, with its placeholder unfilled.
  EXPECT_EQ(texts.Get("MissionTitle"), "Mission {0}");
}

// A row that fits its own height inside a list that sizes its rows' heights.
constexpr const char* kFitterInGroup = R"({"components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup"}],
  "children": [{"name": "Row", "components": [{"type": "RectTransform"},
                                             {"type": "ContentSizeFitter", "VerticalFit": "PreferredSize"}]}]})";

TEST_F(UiContent, AFitterLoadsUnderAGroupThatLeavesItsAxisAloneOrWhenItIgnoresTheLayout) {
  Write("sprites/sprites.json", kSprites);
  // The first pass stops the group from sizing heights. The second leaves the group as it is by
  // default, sizing heights, and the row opts out with IgnoreLayout instead.
  for (const std::string groupFields : {R"(, "ChildControlHeight": false)", R"()"}) {
    const std::string rowExtra = groupFields.empty() ? R"(, {"type": "LayoutElement", "IgnoreLayout": true})" : "";
    // groupFields lands inside the group's object and rowExtra after the fitter in the row's
    // component list. Each pass overwrites List.json and loads again into the same library.
    Write("templates/List.json", R"({"components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup")" + groupFields +
                                     R"(}], "children": [{"name": "Row", "components": [{"type": "RectTransform"},
                                     {"type": "ContentSizeFitter", "VerticalFit": "PreferredSize"})" + rowExtra + "]}]}");
    EXPECT_EQ(LoadError(), "") << groupFields;
  }
}

// One faulty file and the message it must cause. The json is written to the path in `file`,
// relative to the content root.
struct BadContent {
  // Becomes the test's name once other characters are turned into underscores, so names must still
  // differ after that.
  const char* name;
  const char* file;
  const char* json;
  const char* expected;  // the error names file, object and field
};

// Each case isolates its fault. Dot and Thin use coin.svg, which exists, so only their numbers are
// wrong: a width of 0 is below 1, and borders of 6 + 6 = 12 exceed a width of 10. Up's target
// isn't written, yet the expected error is about the place, not a missing file, so the place must
// be checked first.
const BadContent kBadContent[] = {
    {"unknown sprite", "templates/Button.json", R"({"components": [{"type": "RectTransform"}, {"type": "Image", "Sprite": "Panle"}]})",
     "templates/Button.json: Button: Image.Sprite: no sprite named 'Panle'"},
    {"anchor out of range", "templates/Button.json",
     R"({"components": [{"type": "RectTransform", "AnchorMax": [1.5, 1]}]})",
     "templates/Button.json: Button: RectTransform.AnchorMax: expected [x, y] with each from 0 to 1"},
    {"pivot out of range", "templates/Button.json", R"({"components": [{"type": "RectTransform", "Pivot": [0.5, -0.1]}]})",
     "templates/Button.json: Button: RectTransform.Pivot: expected [x, y]"},
    {"sprite of no file", "sprites/sprites.json", R"({"sprites": [{"name": "Gone", "file": "gone.svg", "size": [8, 8]}]})",
     "sprites/sprites.json: Gone: file: no such file 'gone.svg'"},
    {"sprite too small", "sprites/sprites.json", R"({"sprites": [{"name": "Dot", "file": "coin.svg", "size": [0, 8]}]})",
     "sprites/sprites.json: Dot: size: expected numbers from 1 to 4096"},
    {"borders wider than the sprite", "sprites/sprites.json",
     R"({"sprites": [{"name": "Thin", "file": "coin.svg", "size": [10, 10], "border": [6, 0, 6, 0]}]})",
     "sprites/sprites.json: Thin: border: borders wider than the sprite"},
    {"a text sprite not in the list", "sprites/sprites.json",
     R"({"sprites": [{"name": "Coin", "file": "coin.svg", "size": [64, 64]}], "textSprites": ["Coin", "Skull"]})",
     "sprites/sprites.json: <root>: textSprites[1]: expected the name of a sprite in the list"},
    {"a file outside the sprites folder", "sprites/sprites.json",
     R"({"sprites": [{"name": "Up", "file": "../templates/x.svg", "size": [8, 8]}]})",
     "sprites/sprites.json: Up: file: must name a file beside the list"},
    // The name becomes the rasterised file's name in the build: it may not lead out of its folder.
    {"a sprite name that is a path", "sprites/sprites.json",
     R"({"sprites": [{"name": "../../escaped", "file": "coin.svg", "size": [8, 8]}]})",
     "sprites/sprites.json: ../../escaped: name: expected letters, digits and \"_\" only"},
    {"unknown text key", "templates/Label.json",
     R"({"components": [{"type": "RectTransform"}, {"type": "Text", "Key": "PlayButon"}]})",
     "templates/Label.json: Label: Text.Key: no text with the key 'PlayButon'"},
    {"a text key used twice", "texts/more.json", R"({"PlayButton": "Go"})",
     "texts/more.json: <root>: PlayButton: the key is already used in texts/menus.json"},
    {"a text that is not a text", "texts/more.json", R"({"Count": 3})", "texts/more.json: <root>: Count: expected a text"},
    {"a fitter sized by its group too", "templates/List.json", kFitterInGroup,
     "templates/List.json: List/Row: ContentSizeFitter.VerticalFit: a layout cycle: the layout group of \"List\" already "
     "sizes this child's height (ChildControlHeight is on)"},
};

// The listed name, out.svg, is a plain one beside the list and the linked file exists, so only
// following the link shows that the drawing lies elsewhere.
TEST_F(UiContent, ASpriteFileLinkedFromOutsideTheSpritesFolderIsRefused) {
  Write("templates/x.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
  std::filesystem::create_symlink(root / "templates" / "x.svg", root / "sprites" / "out.svg");
  Write("sprites/sprites.json", R"({"sprites": [{"name": "Out", "file": "out.svg", "size": [8, 8]}]})");
  EXPECT_NE(LoadError().find("sprites/sprites.json: Out: file: must name a file inside the sprites folder"), std::string::npos)
      << LoadError();
}

// The fixture is an ordinary one, so the parameter comes in through WithParamInterface instead of
// TestWithParam.
class BadUiContent : public UiContent, public ::testing::WithParamInterface<BadContent> {};

TEST_P(BadUiContent, IsRefusedNamingFileObjectAndField) {
  // Sprites load first, so a case about another file needs a good list to get that far. A case
  // about the list itself supplies its own.
  if (std::string(GetParam().file) != "sprites/sprites.json") Write("sprites/sprites.json", kSprites);
  Write(GetParam().file, GetParam().json);
  // The message is matched as a substring, so a case may give just its beginning, as the pivot one
  // does. The streamed LoadError loads again, but only when the expectation fails.
  EXPECT_NE(LoadError().find(GetParam().expected), std::string::npos) << LoadError();
}

INSTANTIATE_TEST_SUITE_P(Faults, BadUiContent, ::testing::ValuesIn(kBadContent), [](const auto& info) {
  std::string n = info.param.name;
  // GoogleTest accepts only letters, digits and underscores in these names: "unknown sprite"
  // becomes "unknown_sprite".
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

}  // namespace
}  // namespace ui_test
