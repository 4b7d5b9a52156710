// The game's scenes as start-up really loads them: one after another, each built over several frames,
// in either order. Nothing may count on the other scene's objects at its first frame, nor on which of
// two subscribers subscribed first.
#include <string>
#include <vector>

#include "tests/game_support/battle_fixture.h"
#include "engine/effects/light.h"

namespace battle::test {
namespace {

struct SceneOrder {
  const char* first;
  const char* second;
};

class SceneOrderTest : public BattleTest, public ::testing::WithParamInterface<SceneOrder> {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    game::GameManager::State() = game::GameState::HIDLE;
  }

  // Loads one scene the way start-up does (a few objects a frame), then lets a few frames pass.
  void LoadOverFrames(const char* scene, engine::SceneLoadMode mode) {
    const engine::SceneLoad* load = world().LoadSceneAsync(scene, mode);
    ASSERT_NE(load, nullptr) << scene;
    for (int frame = 0; frame < 30 && !load->isDone; ++frame) Run(1);
    ASSERT_TRUE(load->isDone) << scene;
    Run(3);
  }
  void LoadBoth() {
    LoadOverFrames(GetParam().first, engine::SceneLoadMode::Single);
    // The player turned shadows off while only the first scene was there.
    game::GameSettings::SetShadow(false);
    LoadOverFrames(GetParam().second, engine::SceneLoadMode::Additive);
  }
  game::Guard& GuardAt(const std::string& path) {
    engine::GameObject* object = world().FindObject(path);
    if (!object) throw std::runtime_error("no " + path + " in the battlefield's scene");
    return *object->GetComponent<game::Guard>();
  }
};

TEST_P(SceneOrderTest, AFallenRankCostsItsStar) {
  LoadBoth();
  game::GameManager::RaiseNewGame();
  Run(1);
  for (const char* guard : {"Guard1", "Guard2", "Guard3"})
    GuardAt(std::string("Defenders/Rank1/") + guard).Kill(game::Killable::DammageSource::Unit);
  Run(2);
  ASSERT_NE(game::GameManager::Instance(), nullptr);
  EXPECT_EQ(static_cast<int>(game::GameManager::Instance()->Stars), 2);
}

TEST_P(SceneOrderTest, TheSunFollowsTheShadowSettingTurnedOffBeforeItsSceneLoaded) {
  LoadBoth();
  engine::GameObject* sun = world().FindObject("Sun");
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(sun->GetComponent<engine::Light>()->shadows, engine::LightShadows::None);
}

TEST_P(SceneOrderTest, ADeathAtGameOverCreditsNoLoot) {
  LoadBoth();
  int credited = 0;
  game::Battlefield::Hooks().addScore = [&credited](const game::Loot&) { ++credited; };
  game::GameManager::RaiseNewGame();
  game::Unit& invader = SpawnInvader("Footman", {0, 0, 60});
  ASSERT_TRUE(invader.HasLoot);
  Run(1);
  game::GameManager::RaiseGameOver();  // the clean-up fells every invader
  Run(1);
  EXPECT_FALSE(invader.IsAlive);
  EXPECT_EQ(credited, 0);
}

INSTANTIATE_TEST_SUITE_P(, SceneOrderTest,
                         ::testing::Values(SceneOrder{"Game", "Battlefield"}, SceneOrder{"Battlefield", "Game"}),
                         [](const ::testing::TestParamInfo<SceneOrder>& info) {
                           return std::string(info.param.first) + "First";
                         });

}  // namespace
}  // namespace battle::test
