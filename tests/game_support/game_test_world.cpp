#include "tests/game_support/game_test_world.h"

#include "engine/audio/register.h"
#include "engine/core/reflection.h"
#include "engine/effects/register.h"
#include "engine/particles/register.h"
#include "game/core/game_manager.h"
#include "game/core/register_core.h"
#include "game/progression/register_progression.h"
#include "game/core/game_platform.h"
#include "game/core/game_settings.h"
#include "game/core/pool_manager.h"

namespace gametest {

void ResetClassWideState() {
  using game::GameManager;
  // Assigning the cell would tell its subscribers; a fresh program has none.
  GameManager::State.Changed.Clear();
  GameManager::State = game::GameState::HIDLE;
  GameManager::OnNewGameEvent.Clear();
  GameManager::OnGameOverEvent.Clear();
  GameManager::OnGameHidleEvent.Clear();
  GameManager::OnStarsChanged.Clear();
  GameManager::Hooks = {};
  game::GameSettings::shadow.reset();
  game::GameSettings::lifeBar.reset();
  game::GameSettings::OnShadowChangeEvent.Clear();
  game::GameSettings::OnLifeBarChangeEvent.Clear();
  game::GameSettings::Hooks = {};
  game::PoolManager::ClearAndDestroy();
}

GameTestWorld::GameTestWorld() {
  static const bool registered = [] {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    engine::RegisterParticleTypes(registry);
    engine::RegisterEffectTypes(registry);
    engine::RegisterAudioTypes(registry);
    game::RegisterCoreTypes(registry);
    game::RegisterProgressionTypes(registry);
    return true;
  }();
  (void)registered;
  mixer.MakeCurrent();
  world.MakeCurrent();
  ResetClassWideState();
  game::GamePlatform::Attach(test.services);
  engine::Logger::SetEcho(false);
  logToken_ = engine::Logger::Subscribe([this](engine::LogSeverity severity, std::string_view text) {
    if (severity == engine::LogSeverity::Error) errors.emplace_back(text);
  });
}

GameTestWorld::~GameTestWorld() {
  engine::Logger::Unsubscribe(logToken_);
  engine::Logger::SetEcho(true);
  ResetClassWideState();
}

engine::GameObject& GameTestWorld::Dormant(const std::string& name) {
  engine::GameObject& object = world.CreateObject(name);
  object.SetActive(false);
  return object;
}

void GameTestWorld::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) world.Step(seconds);
}

}  // namespace gametest
