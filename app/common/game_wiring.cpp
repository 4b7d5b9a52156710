/*
 * Fills the hook structs of the game flow, the settings and the battlefield with functions that
 * look up the part they need at the moment of each call. InstallGameHooks passes the structs to
 * the Connect functions, which are grouped by who asks and who answers. The functions put in the
 * hooks capture nothing, so none is tied to a particular scene object; in return each has to deal
 * with its part being absent, by a neutral answer, by doing nothing or by logging an error.
 */
#include "app/common/game_wiring.h"

#include "engine/core/context.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/close_combat_unit.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/killable.h"
#include "game/battlefield/wave_manager.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/missions/levels_manager.h"
#include "game/progression/player/player.h"
#include "game/progression/player/stats_manager.h"
#include "game/services/audio_manager.h"
#include "game/ui/battle/ui_boss_life.h"
#include "game/ui/battle/ui_in_game_stars.h"

namespace app {
namespace {

void ConnectGameFlowToDefenders(game::GameFlowHooks& hooks) {
  hooks.guardLife = [](const engine::GameObject& guard) -> float {
    const game::Killable* k = guard.GetComponent<game::Killable>();
    // A guard without a Killable counts as having no life left.
    return k ? static_cast<float>(k->currentLife) : 0.0f;
  };
  // Hands the listener's subscription to the caller, who decides how long to listen. A guard with
  // no Killable gets an error in the log and an empty subscription, so its onDie is not called
  // from here.
  hooks.watchGuardDeath = [](engine::GameObject& guard, std::function<void()> onDie) -> engine::Subscription {
    if (game::Killable* k = guard.GetComponent<game::Killable>())
      return k->OnDieEvent.Listen([onDie = std::move(onDie)](game::Killable&) { onDie(); });
    engine::LogError("{}: listed as a Guard of a rank but carries no Guard", guard.Path());
    return {};
  };
  hooks.isKingAlive = [] {
    const game::King* king = game::King::Instance();
    // No king in the scene reads as alive, so his absence alone is not taken for his death.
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
    static engine::InContext<std::vector<game::Guard*>> scratch;
    std::vector<game::Guard*>& guards = scratch();
    // The list still holds the guards of the last call, some perhaps destroyed since. With no
    // current world nothing refills it, and the loop below must then find it empty.
    guards.clear();
    if (engine::World* world = engine::World::Current()) world->FindAll<game::Guard>(guards);
    for (game::Guard* guard : guards) guard->SetLifeBarOn(on);
  };
}

// The pointer to member picks which of the player's totals to read, so the three hooks that use it
// share one check for a missing player, which reads as 0.
double Tally(platform::ObscuredFloat game::Player::*field) {
  const game::Player* player = game::Player::Instance();
  return player ? static_cast<double>(player->*field) : 0.0;
}

void ConnectGameFlowToTally(game::GameFlowHooks& hooks) {
  hooks.score = [] { return Tally(&game::Player::Score); };
  hooks.goldsWin = [] { return Tally(&game::Player::GoldsWin); };
  hooks.experienceWin = [] { return Tally(&game::Player::ExperienceWin); };
  hooks.playedSeconds = [] {
    const game::StatsManager* stats = game::StatsManager::Instance();
    return stats ? static_cast<double>(stats->PlayedTime) : 0.0;
  };
}

void ConnectBattlefieldToTally(game::BattlefieldHooks& hooks) {
  hooks.addScore = [](const game::Loot& loot) {
    if (game::Player* player = game::Player::Instance()) player->AddScore(loot);
  };
}

void ConnectGameFlowToHud(game::GameFlowHooks& hooks) {
  hooks.lostStar = [](int stars) {
    if (game::UiInGameStars* display = game::UiInGameStars::Instance()) display->LostStar(stars);
  };
}

void ConnectBattlefieldToHud(game::BattlefieldHooks& hooks) {
  hooks.bossGoInDelayed = [](float seconds) {
    if (game::UiBossLife* bar = game::UiBossLife::Instance()) bar->GoInDelayed(seconds);
  };
  hooks.bossTakeDammage = [](game::Giant& giant) {
    if (game::UiBossLife* bar = game::UiBossLife::Instance()) bar->BossTakeDammage(giant);
  };
  hooks.bossClear = [] {
    if (game::UiBossLife* bar = game::UiBossLife::Instance()) bar->Clear();
  };
}

void ConnectToMissions(game::GameFlowHooks& flow, game::BattlefieldHooks& battlefield) {
  flow.currentMissionIndex = []() -> std::optional<int> {
    const game::LevelsManager* missions = game::LevelsManager::Instance();
    const game::Level* level = missions ? missions->CurrentLevel() : nullptr;
    // Two cases end here: no LevelsManager, or one with no current level. An empty optional keeps
    // both apart from a mission whose index is 0.
    if (!level) return std::nullopt;
    return level->index;
  };
  flow.isSuccess = [] {
    const game::LevelsManager* missions = game::LevelsManager::Instance();
    return missions && static_cast<bool>(missions->IsSuccess);
  };
  battlefield.currentMission = []() -> std::optional<game::MissionWaves> {
    const game::LevelsManager* missions = game::LevelsManager::Instance();
    game::Level* level = missions ? missions->CurrentLevel() : nullptr;
    if (!level) return std::nullopt;
    // Passes the address of the level's SpecialWaves, not a copy, so the answer must not be used
    // after the level is gone.
    return game::MissionWaves{level->index, &level->SpecialWaves, level->AllowDynamicsWaves};
  };
}

void ConnectBattlefieldToWaves(game::BattlefieldHooks& hooks) {
  hooks.onUnitDie = [](int key) {
    if (game::WaveManager* waves = game::WaveManager::Instance()) waves->OnUnitDie(key);
  };
  hooks.addWaveSpeed = [](float delta) {
    if (game::WaveManager* waves = game::WaveManager::Instance()) waves->AddSpeed(delta);
  };
}

}  // namespace

// Each Connect function sets hooks no other one sets, so their order is free and a second call
// merely puts the same answers in again.
void InstallGameHooks() {
  ConnectGameFlowToDefenders(game::GameManager::Hooks());
  ConnectGameFlowToSound(game::GameManager::Hooks());
  ConnectGameFlowToTally(game::GameManager::Hooks());
  ConnectSettingsToDefenders(game::GameSettings::Hooks());
  ConnectBattlefieldToTally(game::Battlefield::Hooks());
  ConnectGameFlowToHud(game::GameManager::Hooks());
  ConnectBattlefieldToHud(game::Battlefield::Hooks());
  ConnectToMissions(game::GameManager::Hooks(), game::Battlefield::Hooks());
  ConnectBattlefieldToWaves(game::Battlefield::Hooks());
}

}  // namespace app
