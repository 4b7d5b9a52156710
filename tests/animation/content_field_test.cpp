// An Animator authored in content names its controller; the name is checked as the content loads.
#include <filesystem>
#include <fstream>

#include "engine/animation/animator_controller_library.h"
#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "tests/animation/animation_fixture.h"

namespace engine::test {
namespace {

// Builds a small content folder on disk and loads templates whose Animator refers to a controller
// by name. The fixture writes and loads the controller first; each test then adds a template and
// loads the whole folder through a ContentLibrary. One test plays two copies of a template, the
// other expects the load to fail on a misspelt name.
class AnimatorContentTest : public AnimationTest {
 protected:
  AnimatorContentTest() {
    root = std::filesystem::temp_directory_path() /
           ("skelvane-animator-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run of the same test may have left.
    std::filesystem::remove_all(root);
    Write("animation/Walker.json", R"({"states": [{"name": "Walk", "length": 1, "loop": true,
        "curves": [{"path": "Body", "property": "localPosition.y", "curve": {"keys": [[0, 0], [1, 1]], "mode": "linear"}}]}]})");
    // Must come before content.Load: loading makes this library the current one, and the template
    // gives only a name to look up.
    controllers.LoadFolder(root / "animation");
  }
  ~AnimatorContentTest() override { std::filesystem::remove_all(root); }
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }

  std::filesystem::path root;
  AnimatorControllerLibrary controllers;
};

TEST_F(AnimatorContentTest, ATemplatesAnimatorPlaysTheNamedControllerInEveryCopy) {
  Write("templates/Knight.json", R"({"name": "Knight", "children": [{"name": "Body"}],
      "components": [{"type": "Animator", "Controller": "Walker", "Speed": 2, "UpdateMode": "Unscaled"}]})");
  ContentLibrary content;
  content.Load(root);
  GameObject& first = world.Instantiate(*content.Template("Knight"));
  GameObject& second = world.Instantiate(*content.Template("Knight"));
  Animator* a = first.GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  // Equal handles: the copies share one controller, while each animator keeps its own playback.
  EXPECT_EQ(a->Controller(), second.GetComponent<Animator>()->Controller());
  EXPECT_EQ(a->Controller()->name, "Walker");
  EXPECT_EQ(a->speed, 2);
  EXPECT_EQ(a->updateMode, AnimatorUpdateMode::Unscaled);
  // With scaled time stopped, only an unscaled animator advances. Two steps of 0.125 s at speed 2
  // play 0.5 s of the one-second clip, and the linear curve from 0 to 1 then gives y = 0.5. These
  // fractions are exact in binary, so plain equality holds.
  world.time().timeScale = 0;
  Steps(2, 0.125f);
  EXPECT_EQ(a->CurrentStateName(), "Walk");
  EXPECT_EQ(first.transform().Find("Body")->localPosition.y, 0.5f);
  EXPECT_EQ(second.transform().Find("Body")->localPosition.y, 0.5f);
}

TEST_F(AnimatorContentTest, AnUnknownControllerNameStopsTheLoadNamingFileObjectAndField) {
  Write("templates/Knight.json", R"({"name": "Knight", "components": [{"type": "Animator", "Controller": "Walkr"}]})");
  ContentLibrary content;
  try {
    content.Load(root);
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    // Files are named from the content folder's parent, as a designer sees them ("content/templates/...").
    EXPECT_EQ(std::string(e.what()), root.filename().string() +
                                         "/templates/Knight.json: Knight: Animator.Controller: no animation controller "
                                         "named \"Walkr\"");
  }
}

}  // namespace
}  // namespace engine::test
