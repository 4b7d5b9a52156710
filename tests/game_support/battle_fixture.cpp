#include "tests/game_support/battle_fixture.h"

#include <stdexcept>

#include "app/common/game_wiring.h"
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
  // The framework calls this for each suite built on the fixture, so the flag keeps a second suite
  // from registering and loading again.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  app::RegisterAllTypes();
  Runtime().LoadLibraries(SKELVANE_SOURCE_DIR "/content");
  content().Load(SKELVANE_SOURCE_DIR "/content");
}

void BattleTest::SetUp() {
  services_ = platform::MakeTestServices();
  // The libraries, loaded once for the suite, serve this test's context too.
  Runtime().MakeCurrent();
  content().MakeCurrent();
  game::GamePlatform::Attach(services_.services);
  app::InstallGameHooks();
  game::GameSettings::shadow() = true;
  game::GameSettings::lifeBar() = true;
  game::GameManager::State() = game::GameState::PLAY;
  world_ = std::make_unique<engine::World>();
  world_->MakeCurrent();
  world_->SetSceneSource(&content());
  Runtime().Attach(*world_);
}

void BattleTest::TearDown() {
  Runtime().Detach(*world_);
  world_.reset();
  game::GamePlatform::Detach();
}

void BattleTest::Run(int frames) {
  // The step is fixed, so a run does not depend on the machine's speed: RunSeconds(0.25f) comes to
  // 15 steps.
  for (int i = 0; i < frames; ++i) world_->Step(1.0f / 60.0f);
}

namespace {

// The test stops with a failure naming what is missing (the framework reports the exception), rather
// than going on with nothing and crashing the whole suite.
[[noreturn]] void Missing(const std::string& what) { throw std::runtime_error(what); }

template <typename T>
const T& TemplateComponent(engine::ContentLibrary& content, const std::string& templateName) {
  const engine::GameObject* original = content.Template(templateName);
  if (!original) Missing("no template named \"" + templateName + "\" in the game's content");
  const T* component = original->GetComponent<T>();
  if (!component) Missing("the template \"" + templateName + "\" lacks the component the test needs");
  return *component;
}

}  // namespace

game::Unit& BattleTest::SpawnInvader(const std::string& templateName, engine::Vec3 at) {
  const game::Unit& original = TemplateComponent<game::Unit>(content(), templateName);
  game::Unit* unit = game::ReleaseInvader(original, at, engine::Quat::Identity(), 1);
  if (!unit) Missing("\"" + templateName + "\" could not be released");
  return *unit;
}

game::Guard& BattleTest::PlaceGuard(const std::string& templateName, engine::Vec3 at) {
  const game::Guard& original = TemplateComponent<game::Guard>(content(), templateName);
  engine::GameObject& copy = world_->Instantiate(original.gameObject(), at, engine::Quat::FromEulerDegrees({0, 180, 0}));
  // TemplateComponent has thrown already if the template has no Guard, so the copy's component is
  // used without another check.
  return *copy.GetComponent<game::Guard>();
}

}  // namespace battle::test
