#include "app/common/game_wiring.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/killable.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/services/audio_manager.h"

namespace app {
namespace {

void ConnectGameFlowToDefenders(game::GameFlowHooks& hooks) {
  hooks.guardLife = [](const engine::GameObject& guard) -> float {
    const game::Killable* k = guard.GetComponent<game::Killable>();
    return k ? static_cast<float>(k->currentLife) : 0.0f;
  };
  hooks.watchGuardDeath = [](engine::GameObject& guard, std::function<void()> onDie) -> engine::Subscription {
    if (game::Killable* k = guard.GetComponent<game::Killable>())
      return k->OnDieEvent.Listen([onDie = std::move(onDie)](game::Killable&) { onDie(); });
    engine::LogError("{}: listed as a Guard of a rank but carries no Guard", guard.Path());
    return {};
  };
  hooks.isKingAlive = [] {
    const game::King* king = game::King::Instance();
    return !king || king->currentLife > 0;
  };
}

void ConnectGameFlowToSound(game::GameFlowHooks& hooks) {
  hooks.changeBackGroundMusic = [](game::BackGroundMusicType type) {
    if (game::AudioManager* audio = game::AudioManager::Instance())
      audio->ChangeBackGroundMusic(type);
    else
      engine::LogError("no AudioManager in the scene: the music \"{}\" is not played", game::ToString(type));
  };
}

void ConnectSettingsToDefenders(game::GameSettingsHooks& hooks) {
  hooks.setGuardsLifeBar = [](bool on) {
    // Kept between calls: the options' toggle should not allocate once the list has grown.
    static std::vector<game::Guard*> guards;
    guards.clear();
    if (engine::World* world = engine::World::Current()) world->FindAll<game::Guard>(guards);
    for (game::Guard* guard : guards) guard->SetLifeBarOn(on);
  };
}

}  // namespace

void InstallGameHooks() {
  ConnectGameFlowToDefenders(game::GameManager::Hooks);
  ConnectGameFlowToSound(game::GameManager::Hooks);
  ConnectSettingsToDefenders(game::GameSettings::Hooks);
}

}  // namespace app
