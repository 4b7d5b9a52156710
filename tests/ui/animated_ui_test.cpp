// What a controller may drive on the interface: a rectangle's place and size, an image's and a text's
// colour, and an image's sprite, keyed by name and stepping from one to the next.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_reader.h"
#include "engine/animation/register.h"
#include "engine/core/content_error.h"
#include "engine/core/reflection.h"
#include "engine/ui/register.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

// Registers the animation and UI types, offers three sprites by name and runs an AnimationSystem
// in the world's Animation phase, so the tests only build a controller and step frames.
class AnimatedUi : public UiTest {
 protected:
  AnimatedUi() {
    RegisterAnimationTypes(TypeRegistry::Global());
    RegisterUiTypes(TypeRegistry::Global());
    for (const char* name : {"Coin", "Star", "Heart"}) sprites.Add({name, "x.svg", {8, 8}, {}});
    sprites.MakeCurrent();
    world.AddSystem(FramePhase::Animation, &system);
  }
  // Wraps a JSON array of curves in a controller with one state, "Play", one second long. The path
  // given here is what a load error is expected to quote.
  static AnimatorControllerHandle Controller(const std::string& curves) {
    return ReadAnimatorController(
        nlohmann::json::parse(R"({"defaultState": "Play", "states": [{"name": "Play", "length": 1, "curves": )" + curves + "}]}"),
        "Test", "animation/Test.json");
  }
  // Each frame is a tenth of a second, so after n frames the state has played for about n / 10
  // seconds.
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(0.1f);
  }

  SpriteCatalogue sprites;
  AnimationSystem system;
};

TEST_F(AnimatedUi, CurvesDriveRectangleColoursAndSprite) {
  GameObject& canvas = AddCanvas();
  Image& icon = AddImage(canvas, "Icon");
  icon.sprite = "Coin";
  Text& label = AddRect(icon.gameObject(), "Label").AddComponent<Text>();
  icon.gameObject().AddComponent<Animator>().SetController(Controller(R"([
    {"property": "RectTransform.anchoredPosition.x", "curve": {"keys": [[0, 0], [1, 100]], "mode": "linear"}},
    {"property": "RectTransform.sizeDelta.y", "curve": 40},
    {"property": "Image.color.a", "curve": 0.5},
    {"property": "Image.sprite", "curve": {"keys": [[0, "Coin"], [0.45, "Star"], [0.75, "Heart"]]}},
    {"path": "Label", "property": "Text.color.g", "curve": 0}])"));
  // The keys at 0.45 and 0.75 fall between frames, so rounding in the summed time can't change the
  // answer. Frame 5 is 0.5 s and past the first, frame 7 is 0.7 s and still before the second.
  const std::vector<std::pair<int, std::string>> expected{{2, "Coin"}, {3, "Coin"}, {5, "Star"}, {7, "Star"}, {8, "Heart"}};
  int frame = 0;
  for (const auto& [at, sprite] : expected) {
    // Frame counts in the table are totals, so only the difference from the last check is stepped:
    // 2, 1, 2, 2 and 1, eight in all.
    Steps(at - frame);
    frame = at;
    EXPECT_EQ(icon.sprite, sprite) << "after " << at << " frames";
  }
  const RectTransform& rt = *icon.gameObject().GetComponent<RectTransform>();
  // Eight frames are 0.8 s along a line from 0 to 100, which gives 80. The tolerance takes up the
  // rounding of eight added steps.
  EXPECT_NEAR(rt.anchoredPosition.x, 80, 0.01f);
  EXPECT_EQ(rt.sizeDelta.y, 40);
  EXPECT_EQ(icon.color.a, 0.5f);
  EXPECT_EQ(label.color.g, 0);
}

TEST_F(AnimatedUi, ASpriteKeyThatNamesNoSpriteIsRefusedWhereItStands) {
  try {
    Controller(R"([{"property": "Image.sprite", "curve": {"keys": [[0, "Coin"], [0.5, "Hart"]]}}])");
    // Reached only when the controller loads, since a refusal leaves through the catch below.
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("animation/Test.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("curves[0].curve.keys[1]: \"Image.sprite\" knows no \"Hart\""), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace ui_test
