/*
 * Gives each battlefield test a fresh world over game content that is loaded once per process. The
 * suite set-up fills the shared libraries, SetUp attaches test services and makes a new world
 * current in the PLAY state, and tests then spawn from named templates and step the world by
 * frames. TearDown takes this apart and empties the static hooks, so a lambda that refers to a
 * finished test's locals is not called by a later one.
 */
#include "battle_fixture.h"

#include "game/battlefield/invader_release.h"

namespace battle::test {
namespace {

app::EngineRuntime& Runtime() {
  // Never destroyed: the templates and pooled objects of every test refer to its libraries until exit.
  static auto* runtime = new app::EngineRuntime();
  return *runtime;
}

}  // namespace

engine::ContentLibrary& BattleTest::content() {
  static auto* library = new engine::ContentLibrary();
  return *library;
}

void BattleTest::SetUpTestSuite() {
  // gtest calls this once for every suite built on the fixture, so the flag keeps the types and
  // libraries from being registered and loaded twice.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  app::RegisterAllTypes();
  Runtime().LoadLibraries(SKELVANE_SOURCE_DIR "/content");
  content().Load(SKELVANE_SOURCE_DIR "/content");
}

void BattleTest::SetUp() {
  services_ = platform::MakeTestServices();
  game::GamePlatform::Attach(services_.services);
  // The settings are static: a test that turns lifeBar off would otherwise change the tests after
  // it.
  game::GameSettings::shadow = true;
  game::GameSettings::lifeBar = true;
  game::GameManager::State = game::GameState::PLAY;
  world_ = std::make_unique<engine::World>();
  world_->MakeCurrent();
  world_->SetSceneSource(&content());
  Runtime().Attach(*world_);
}

void BattleTest::TearDown() {
  Runtime().Detach(*world_);
  world_.reset();
  game::GamePlatform::Detach();
  game::Battlefield::Hooks = {};
  game::GameManager::Hooks = {};
  game::GameSettings::Hooks = {};
  game::GameManager::State = game::GameState::HIDLE;
}

void BattleTest::Run(int frames) {
  // Fixed steps keep timings repeatable: Run(12) is 0.2 s.
  for (int i = 0; i < frames; ++i) world_->Step(1.0f / 60.0f);
}

game::Unit& BattleTest::SpawnInvader(const std::string& templateName, engine::Vec3 at) {
  const engine::GameObject* original = content().Template(templateName);
  EXPECT_NE(original, nullptr) << templateName;
  game::Unit* unit = game::ReleaseInvader(*original->GetComponent<game::Unit>(), at, engine::Quat::Identity(), 1);
  EXPECT_NE(unit, nullptr);
  return *unit;
}

game::Guard& BattleTest::PlaceGuard(const std::string& templateName, engine::Vec3 at) {
  const engine::GameObject* original = content().Template(templateName);
  EXPECT_NE(original, nullptr) << templateName;
  engine::GameObject& copy = world_->Instantiate(*original, at, engine::Quat::FromEulerDegrees({0, 180, 0}));
  return *copy.GetComponent<game::Guard>();
}

}  // namespace battle::test
