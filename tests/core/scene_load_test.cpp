// Scene loading from content: single and additive, asynchronous with progress, the loaded
// notification, objects that survive single loads, and loads asked for in the middle of a frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/content_library.h"
#include "engine/core/world.h"
#include "tests/core/core_test_support.h"
#include "tests/support/log_capture.h"

using namespace engine;
using coretest::Probe;
using coretest::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

// Runs World's scene loading against a temporary content folder. The fixture writes a scene list
// and four scene files whose objects each carry a Probe with its own label, loads the folder into
// a ContentLibrary and gives that to the World as its scene source. The tests then compare three
// records: the journal the probes write to, which shows the order of creation, activation and
// destruction; the World's list of loaded scenes; and what the loaded notification reported. The
// journal is shared by the probes, so a test empties it with TakeJournal just before the step it
// wants to measure.
std::string ProbeObject(const std::string& name, const std::string& label) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Probe", "Label": ")" + label + R"("}]})";
}

// Enough roots to spread the asynchronous load over several frames. The progress values expected
// below are 8/20, 16/20 and 20/20, so another count here changes them.
constexpr int kBigRoots = 20;

class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::RegisterProbe();
    // A scene's place in this list is the index the tests expect: Menu 0, Battle 1, Hud 2, Big 3.
    // Reordering the names breaks those expectations.
    content.Write("scenes/scenes.json", R"({"scenes": ["Menu", "Battle", "Hud", "Big"]})");
    content.Write("scenes/Menu.json", R"({"objects": [)" + ProbeObject("Title", "title") + "]}");
    content.Write("scenes/Battle.json",
                  R"({"objects": [)" + ProbeObject("Field", "field") + ", " + ProbeObject("Gate", "gate") + "]}");
    content.Write("scenes/Hud.json", R"({"objects": [)" + ProbeObject("Bar", "bar") + "]}");
    std::string big;
    // The comma goes before each entry except the first, because JSON allows none after the last.
    for (int i = 0; i < kBigRoots; ++i)
      big += (i ? ", " : "") + ProbeObject("R" + std::to_string(i), "r" + std::to_string(i));
    content.Write("scenes/Big.json", R"({"objects": [)" + big + "]}");
    // Comes after the writes, so the scene list and the scene files are in place whenever the
    // library reads them.
    library.Load(content.Root());
    world.SetSceneSource(&library);
    listening = world.OnSceneLoaded.Listen([this](int index, const std::string& name, SceneLoadMode mode) {
      loaded.emplace_back(index, name);
      modes.push_back(mode);
    });
  }
  // Reduces the World's records to index and name pairs, so one comparison checks content, count
  // and order together.
  std::vector<std::pair<int, std::string>> Loaded(const World& w) const {
    std::vector<std::pair<int, std::string>> scenes;
    for (const LoadedScene& s : w.LoadedScenes()) scenes.emplace_back(s.index, s.name);
    return scenes;
  }

  coretest::TempContent content;
  // Declared before the World, which is given a pointer to it, so it is destroyed after the World.
  ContentLibrary library;
  World world;
  std::vector<std::pair<int, std::string>> loaded;  // what the loaded notification told
  std::vector<SceneLoadMode> modes;                  // ... and how each was loaded
  // Declared last and so destroyed first, before the vectors its listener writes to and before the
  // World it listens on.
  Subscription listening;
};

}  // namespace

TEST_F(SceneLoading, ASingleLoadReplacesTheLoadedScenesButKeepsObjectsMarkedToSurvive) {
  ASSERT_TRUE(world.LoadScene("Menu"));
  GameObject& music = world.CreateObject("Music");
  music.AddComponent<Probe>("music");
  GameObject& track = world.CreateObject("Track", &music.transform());
  world.SurviveLoads(track);  // marks the whole tree from its root
  // Drops the entries from loading Menu and making the music object, leaving those the second load
  // causes.
  TakeJournal();

  ASSERT_TRUE(world.LoadScene("Battle"));
  // The old scene is torn down completely before the first new object is created, and both
  // creations come before either activation. No "music" entry appears, so the surviving probe was
  // neither switched off nor destroyed.
  EXPECT_EQ(TakeJournal(), (Lines{"title.deactivate", "title.destroy", "field.create", "gate.create", "field.activate",
                                  "gate.activate"}));
  EXPECT_EQ(world.FindObject("Title"), nullptr);
  // Comparing addresses shows that this is the same object and not a rebuilt copy.
  EXPECT_EQ(world.FindObject("Music/Track"), &track);
  EXPECT_EQ(Loaded(world), (std::vector<std::pair<int, std::string>>{{1, "Battle"}}));
  EXPECT_EQ(loaded, (std::vector<std::pair<int, std::string>>{{0, "Menu"}, {1, "Battle"}}));
}

TEST_F(SceneLoading, AnAdditiveLoadKeepsWhatIsLoadedAndTheNextSingleLoadReplacesBoth) {
  ASSERT_TRUE(world.LoadScene("Battle"));
  ASSERT_TRUE(world.LoadScene("Hud", SceneLoadMode::Additive));
  EXPECT_NE(world.FindObject("Field"), nullptr);
  EXPECT_NE(world.FindObject("Bar"), nullptr);
  EXPECT_EQ(Loaded(world), (std::vector<std::pair<int, std::string>>{{1, "Battle"}, {2, "Hud"}}));

  ASSERT_TRUE(world.LoadScene("Menu"));
  EXPECT_EQ(world.FindObject("Field"), nullptr);
  EXPECT_EQ(world.FindObject("Bar"), nullptr);
  EXPECT_EQ(Loaded(world), (std::vector<std::pair<int, std::string>>{{0, "Menu"}}));
  // The first and third loads pass no mode and are reported as Single, which is therefore the
  // default.
  EXPECT_EQ(modes, (std::vector<SceneLoadMode>{SceneLoadMode::Single, SceneLoadMode::Additive, SceneLoadMode::Single}));
}

TEST_F(SceneLoading, AnAsynchronousLoadBuildsOverFramesWithProgressAndNotifiesOnce) {
  // The handle is read again after the load is done, both for its last progress value and to end
  // the loop, so it has to stay valid through the frame that completes the load.
  const SceneLoad* load = world.LoadSceneAsync("Big", SceneLoadMode::Additive);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->index, 3);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(load->progress, 0.0f);
  TakeJournal();

  std::vector<float> progress;
  while (!load->isDone) {
    EXPECT_EQ(world.FindFirst<Probe>(), nullptr) << "nothing of the scene runs before it has loaded";
    world.Step(0.1f);
    progress.push_back(load->progress);
    // Ends the test at the tenth step if isDone never turns true; otherwise the loop would run
    // forever.
    ASSERT_LT(progress.size(), 10u);
  }
  EXPECT_EQ(progress, (std::vector<float>{0.4f, 0.8f, 1.0f}));
  EXPECT_EQ(loaded, (std::vector<std::pair<int, std::string>>{{3, "Big"}}));

  Lines j = TakeJournal();
  // Two entries per root, one creation and one activation, make 40. No first-frame or update entry
  // may appear in the frame that completes the load.
  ASSERT_EQ(j.size(), 2u * kBigRoots);
  EXPECT_EQ(j.front(), "r0.create");
  EXPECT_EQ(j[kBigRoots - 1], "r19.create") << "every creation before the first activation";
  EXPECT_EQ(j[kBigRoots], "r0.activate");
  std::vector<Probe*> all;
  world.FindAll(all);
  EXPECT_EQ(all.size(), static_cast<size_t>(kBigRoots));

  world.Step(0.1f);
  EXPECT_EQ(TakeJournal().front(), "r0.first") << "the loaded scene starts on the next frame";
}

TEST_F(SceneLoading, AnUnknownSceneIsRefusedWithAnError) {
  testsupport::LogCapture errors;
  EXPECT_FALSE(world.LoadScene("Credits"));
  EXPECT_EQ(world.LoadSceneAsync("Credits"), nullptr);
  EXPECT_EQ(errors.Errors(), (Lines{"no scene named \"Credits\"", "no scene named \"Credits\""}));
  EXPECT_TRUE(world.LoadedScenes().empty());
}

// A "retry" button pressed in the middle of a frame: the component asking for the load is one of
// those the load destroys, so the load may not happen under its feet.
TEST_F(SceneLoading, ALoadAskedForDuringAFrameCompletesAtTheEndOfThatFrame) {
  ASSERT_TRUE(world.LoadScene("Menu"));
  // Lets the title probe get through its first frame now, so the journal of the measured frame
  // begins with a plain update.
  world.Step(0.1f);
  Probe* title = world.FindFirst<Probe>();
  ASSERT_NE(title, nullptr);
  title->onUpdate = [this](Probe& self) {
    self.onUpdate = nullptr;
    // True here means that the load was accepted. The scene is exchanged later in the same Step,
    // which is why the next line can still use self.
    EXPECT_TRUE(world.LoadScene("Battle"));
    coretest::Journal().push_back(self.label + ".still-running");
  };
  TakeJournal();
  loaded.clear();
  world.Step(0.1f);
  // The title probe finishes its update and also gets its late update before it is torn down. The
  // new scene is then built within the same Step.
  EXPECT_EQ(TakeJournal(), (Lines{"title.update", "title.still-running", "title.late", "title.deactivate", "title.destroy",
                                  "field.create", "gate.create", "field.activate", "gate.activate"}));
  EXPECT_EQ(loaded, (std::vector<std::pair<int, std::string>>{{1, "Battle"}}));
}
