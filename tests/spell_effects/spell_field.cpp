#include "tests/spell_effects/spell_field.h"

#include "app/common/game_host.h"
#include "engine/camera/camera.h"
#include "engine/input/screen.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/invader_release.h"
#include "game/core/game_manager.h"
#include "game/core/game_platform.h"
#include "game/core/game_settings.h"
#include "game/core/pool_manager.h"
#include "game/spells/spells_controller.h"

namespace spelleffects::test {
namespace {

app::EngineRuntime& Runtime() {
  // Never destroyed: the templates and pooled objects of every test refer to its libraries until exit.
  static auto* runtime = new app::EngineRuntime();
  return *runtime;
}

}  // namespace

engine::ContentLibrary& SpellField::content() {
  static auto* library = new engine::ContentLibrary();
  return *library;
}

void SpellField::SetUpTestSuite() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  app::RegisterAllTypes();
  Runtime().LoadLibraries(SKELVANE_SOURCE_DIR "/content");
  content().Load(SKELVANE_SOURCE_DIR "/content");
}

void SpellField::SetUp() {
  services_ = platform::MakeTestServices();
  game::GamePlatform::Attach(services_.services);
  game::GameSettings::shadow = true;
  game::GameSettings::lifeBar = true;
  game::GameManager::State = game::GameState::PLAY;
  world_ = std::make_unique<engine::World>();
  world_->MakeCurrent();
  world_->SetSceneSource(&content());
  Runtime().Attach(*world_);

  engine::GameObject& settingsObject = world_->CreateObject("GameSettings");
  settingsObject.SetActive(false);
  auto& settings = settingsObject.AddComponent<game::GameSettings>();
  settings.UnitLayerMask = engine::LayerMask::Of({8});
  settings.GuardsLayerMask = engine::LayerMask::Of({9});
  settings.ZSpawn = 40;
  settings.XSpawn = {-10, 10};
  settingsObject.SetActive(true);

  engine::GameObject& camera = world_->CreateObject("Main Camera");
  camera.SetActive(false);
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0, 40, -36};
  camera.transform().localRotation = engine::Quat::FromEulerDegrees({47, 0, 0});
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.fieldOfView = 50;
  lens.farClipPlane = 400;
  camera.SetActive(true);

  world_->CreateObject("Modifiers").AddComponent<game::GlobalModifierManager>();
  world_->CreateObject("Spells").AddComponent<game::SpellsController>();
  reportToken_ = game::SpellsController::OnSpellActivatedEvent.Subscribe(
      [this](const std::string& spell, int kills) { reports.push_back({spell, kills}); });
}

void SpellField::TearDown() {
  game::SpellsController::OnSpellActivatedEvent.Unsubscribe(reportToken_);
  game::GlobalModifierManager::GlobalModifiers.clear();
  game::PoolManager::ClearAndDestroy();
  Runtime().Detach(*world_);
  world_.reset();
  game::GamePlatform::Detach();
  game::Battlefield::Hooks = {};
  game::GameManager::Hooks = {};
  game::GameSettings::Hooks = {};
  game::GameManager::State = game::GameState::HIDLE;
}

void SpellField::Run(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(1.0f / 60.0f);
}

game::Unit& SpellField::Invader(const std::string& templateName, engine::Vec3 at, int life) {
  game::Unit* unit = game::ReleaseInvader(Template<game::Unit>(templateName), at, engine::Quat::Identity(), 1);
  EXPECT_NE(unit, nullptr);
  // With no way-points in this field, an invader stands where it was put.
  if (life > 0) unit->currentLife = life;
  return *unit;
}

game::Guard& SpellField::PlaceGuard(engine::Vec3 at) {
  engine::GameObject& copy = world_->Instantiate(*content().Template("Guard"), at, engine::Quat::FromEulerDegrees({0, 180, 0}));
  return *copy.GetComponent<game::Guard>();
}

engine::Vec2 SpellField::ScreenPointOf(engine::Vec3 at) const {
  const engine::Vec3 p = engine::Camera::MainOf(*world_)->WorldToScreenPoint(at, engine::Screen::ReferenceSize());
  return {p.x, p.y};
}

game::GestureData SpellField::GestureAt(engine::Vec3 at, game::SwipeDirection direction) const {
  game::GestureData gesture;
  gesture.BeginPosition = gesture.EndPosition = ScreenPointOf(at);
  gesture.Direction = direction;
  gesture.GestureType = direction == game::SwipeDirection::Up ? game::GestureType::Tap : game::GestureType::Swipe;
  return gesture;
}

}  // namespace spelleffects::test
