/*
 * Sets up a world that tests can step frame by frame: construction registers the engine and core
 * game types, makes the mixer and world current, then attaches the platform services.
 */
#include "tests/game_support/game_test_world.h"

#include "engine/audio/register.h"
#include "engine/core/reflection.h"
#include "engine/effects/register.h"
#include "engine/particles/register.h"
#include "game/core/register_core.h"
#include "game/core/game_platform.h"

namespace gametest {

GameTestWorld::GameTestWorld() {
  // The type registry is global, so this static initializer fills it once per process, however
  // many worlds the tests build.
  static const bool registered = [] {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    engine::RegisterParticleTypes(registry);
    engine::RegisterEffectTypes(registry);
    engine::RegisterAudioTypes(registry);
    game::RegisterCoreTypes(registry);
    return true;
  }();
  (void)registered;
  mixer.MakeCurrent();
  world.MakeCurrent();
  game::GamePlatform::Attach(test.services);
}

GameTestWorld::~GameTestWorld() = default;

engine::GameObject& GameTestWorld::Dormant(const std::string& name) {
  engine::GameObject& object = world.CreateObject(name);
  object.SetActive(false);
  return object;
}

void GameTestWorld::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) world.Step(seconds);
}

}  // namespace gametest
