// Start-up's rules on scenes of the test's own: the version migration, the loading bar's two-second
// floor and its bound by the real loading, a second loaded notice starting nothing, and the menus'
// click sound given only to buttons without their own; and the number and outline a mission row shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/battle/ui_sound_fx.h"
#include "game/ui/menus/mission_number.h"
#include "game/ui/menus/ui_starter.h"
#include "game/ui/menus/ui_transition_scene.h"
#include "tests/game_ui/screen_fixture.h"

namespace screens_test {
namespace {

// Scenes that build in a set number of frames each (at least one), with no objects.
class TimedScenes : public engine::SceneSource {
 public:
  explicit TimedScenes(std::map<std::string, int> frames) : frames_(std::move(frames)) {}
  int SceneIndex(const std::string& name) const override {
    int i = 0;
    for (const auto& [n, f] : frames_) {
      if (n == name) return i + 1;  // 0 is the launch scene, which the test does not load
      ++i;
    }
    return -1;
  }
  std::string SceneName(int index) const override {
    int i = 1;
    for (const auto& [n, f] : frames_)
      if (i++ == index) return n;
    return {};
  }
  std::unique_ptr<engine::SceneBuilder> BeginScene(const std::string& name) override {
    begun.push_back(name);
    auto progress = std::make_shared<float>(0.0f);  // outlives the builder, which goes with its load
    progress_.push_back(progress);
    return std::make_unique<Builder>(frames_.at(name), progress);
  }
  // The real share of the loads begun so far, as the bar should see it, over `of` scenes.
  float RealProgress(size_t of) const {
    float sum = 0;
    for (const auto& p : progress_) sum += *p;
    return sum / static_cast<float>(of);
  }
  std::vector<std::string> begun;

 private:
  class Builder : public engine::SceneBuilder {
   public:
    Builder(int frames, std::shared_ptr<float> progress) : frames_(frames), progress_(std::move(progress)) {}
    bool Step(engine::World&, int, int) override {
      *progress_ = Progress();
      ++done_;
      if (done_ >= frames_) *progress_ = 1;
      return done_ >= frames_;
    }
    float Progress() const override { return std::min(1.0f, static_cast<float>(done_) / static_cast<float>(frames_)); }

   private:
    int frames_, done_ = 0;
    std::shared_ptr<float> progress_;
  };
  std::map<std::string, int> frames_;
  std::vector<std::shared_ptr<float>> progress_;
};

class StartUp : public ScreenTest {
 protected:
  game::UiTransitionScene& Loading(engine::SceneSource& scenes) {
    world.SetSceneSource(&scenes);
    engine::GameObject& root = game.Dormant("Loading");
    root.AddComponent<engine::RectTransform>();
    engine::Image& fill = Element("Fill", &root).AddComponent<engine::Image>();
    auto& loading = root.AddComponent<game::UiTransitionScene>();
    loading.ScenesName = {"Game", "Battle"};
    loading._imageFill = &fill;
    root.SetActive(true);
    return loading;
  }
};

TEST_F(StartUp, TheBarTakesTwoSecondsAtLeastAndNeverRunsAheadOfTheLoads) {
  struct Case {
    const char* name;
    int gameFrames, battleFrames;
    float doneAfterAtLeast, doneBy;  // seconds
  };
  const Case cases[] = {{"loads done at once", 1, 1, 1.99f, 2.05f},
                        {"loads slower than the floor", 120, 120, 3.9f, 4.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimedScenes scenes({{"Game", c.gameFrames}, {"Battle", c.battleFrames}});
    engine::Ref<game::UiTransitionScene> loading = &Loading(scenes);
    float t = 0, done = -1;
    while (t < 6 && loading) {
      const float before = loading->Bar();
      game.Step();
      t += 1.0f / 60;
      if (!loading) break;
      EXPECT_LE(loading->Bar(), t * 0.5f + 1e-4f);                // the floor
      EXPECT_LE(loading->Bar(), scenes.RealProgress(2) + 1e-4f);  // the loads
      EXPECT_GE(loading->Bar(), before);
      if (done < 0 && !loading->Loading()) done = t;
    }
    // Without a fade to play, the bar's end hands over at once: the loading screen is gone.
    EXPECT_FALSE(loading);
    EXPECT_EQ(scenes.begun, (std::vector<std::string>{"Game", "Battle"}));
    if (done < 0) done = t;
    EXPECT_GE(done, c.doneAfterAtLeast);
    EXPECT_LE(done, c.doneBy);
  }
}

TEST_F(StartUp, OnlyTheFirstSceneOfTheListLoadedStartsTheOthers) {
  TimedScenes scenes({{"Game", 3}, {"Battle", 3}});
  game::UiTransitionScene& loading = Loading(scenes);
  EXPECT_EQ(scenes.begun, std::vector<std::string>{"Game"});
  loading.OnSceneLoaded(2, "Battle", engine::SceneLoadMode::Additive);  // not entry 0
  loading.OnSceneLoaded(0, "Game", engine::SceneLoadMode::Single);      // the launch scene's index
  EXPECT_EQ(scenes.begun, std::vector<std::string>{"Game"});
  game.Step(4);  // Game loaded: Battle begins, once
  EXPECT_EQ(scenes.begun, (std::vector<std::string>{"Game", "Battle"}));
  loading.OnSceneLoaded(1, "Game", engine::SceneLoadMode::Single);  // a second notice
  EXPECT_EQ(scenes.begun, (std::vector<std::string>{"Game", "Battle"}));
}

TEST_F(StartUp, TheFirstLaunchStartsTheContinuousQuestsOverAndEveryLaunchRecordsTheVersion) {
  game::VellPlayerPrefs::SetQuestStep("KillsQuest", 4);
  game::VellPlayerPrefs::SetQuestStep("PlayCountQuest", 2);
  game::UiTransitionScene::UpdateGame();
  EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("KillsQuest"), 0);
  EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("PlayCountQuest"), 0);
  EXPECT_EQ(game::VellPlayerPrefs::GameVersion(), std::string(game.test.services.application->Version()));
  game::VellPlayerPrefs::SetQuestStep("KillsQuest", 4);
  game::UiTransitionScene::UpdateGame();
  EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("KillsQuest"), 4);
}

TEST_F(StartUp, ButtonsWithTheirOwnSoundGetNoSecondClickSound) {
  engine::GameObject& canvas = game.Dormant("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<game::UiStarter>();
  engine::Button& plain = Element("Plain", &canvas).AddComponent<engine::Button>();
  engine::GameObject& own = Element("Own", &canvas);
  engine::Button& withOwn = own.AddComponent<engine::Button>();
  own.AddComponent<game::UiSoundFX>();
  engine::GameObject& hidden = Element("Hidden", &canvas);
  engine::Button& inactive = hidden.AddComponent<engine::Button>();
  hidden.SetActive(false);
  engine::Button& outside = Element("Outside").AddComponent<engine::Button>();
  canvas.SetActive(true);
  game.Step(3);
  EXPECT_EQ(plain.clicked.Count(), 1u);
  EXPECT_EQ(withOwn.clicked.Count(), 0u);
  EXPECT_EQ(inactive.clicked.Count(), 0u);  // not active when the starter looked
  EXPECT_EQ(outside.clicked.Count(), 0u);   // not under the starter
}

TEST(MissionNumber, OnlyLeadingZerosGoAndALockedObjectiveKeepsItsOutline) {
  const std::pair<const char*, const char*> numbers[] = {{"10", "10"}, {"007", "7"}, {"100", "100"}, {"0", "0"}, {"", ""}};
  for (const auto& [name, shown] : numbers) EXPECT_EQ(game::MissionNumber(name), shown) << name;
  const std::pair<const char*, const char*> masks[] = {
      {"Kill 20 units", "???? ?? ?????"}, {"", ""}, {"Survive 01:42 minutes", "??????? ????? ???????"}, {" a\tb ", " ?\t? "}};
  for (const auto& [text, masked] : masks) EXPECT_EQ(game::MaskedText(text), masked) << text;
}

}  // namespace
}  // namespace screens_test
