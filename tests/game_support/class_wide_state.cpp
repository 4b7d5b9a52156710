/*
 * Puts the game's static state back by hand, since statics outlive the world of the test that
 * changed them. Subscribers are dropped without being told, hook structs are replaced by empty
 * ones and cached settings lose their value. It runs both without a world, as in BattleTest, and
 * while one is alive, as in GameTestWorld.
 */
#include "tests/game_support/class_wide_state.h"

#include "game/battlefield/battlefield.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/wave_manager.h"
#include "game/core/application_settings.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/core/pool_manager.h"
#include "game/gestures/gesture_manager.h"
#include "game/missions/levels_manager.h"
#include "game/progression/player/player.h"
#include "game/services/audio_manager.h"
#include "game/spells/spells_controller.h"

namespace gametest {

void ResetClassWideState() {
  using game::GameManager;
  // Emptied first: assigning the cell tells its subscribers.
  GameManager::State.Changed.Clear();
  GameManager::State = game::GameState::HIDLE;
  GameManager::OnNewGameEvent.Clear();
  GameManager::OnGameOverEvent.Clear();
  GameManager::OnGameHidleEvent.Clear();
  GameManager::OnStarsChanged.Clear();
  // Assigning a whole new struct also covers hooks added to it later, whereas a new event needs
  // its own Clear line in this function.
  GameManager::Hooks = {};
  GameManager::gameOverRaised = false;

  // reset() leaves no value at all, which differs from false; BattleTest assigns both settings
  // after calling this.
  game::GameSettings::shadow.reset();
  game::GameSettings::lifeBar.reset();
  game::GameSettings::OnShadowChangeEvent.Clear();
  game::GameSettings::OnLifeBarChangeEvent.Clear();
  game::GameSettings::Hooks = {};

  game::ApplicationSettings::SetTargetFrameRate(-1);
  game::ApplicationSettings::SetVSyncCount(1);
  game::PoolManager::ClearAndDestroy();

  game::Battlefield::Hooks = {};
  game::Battlefield::OnDied.Clear();
  game::Battlefield::OnSpawned.Clear();
  game::Battlefield::OnRecycled.Clear();
  game::GlobalModifierManager::GlobalModifiers.clear();
  game::WaveManager::OnWaveCreated.Clear();
  game::LevelsManager::OnQuestProgress.Clear();
  game::Player::OnLootCredited.Clear();

  game::GestureManager::OnOneFingerGestureEvent.Clear();
  game::GestureManager::OnTwoFingersGestureEvent.Clear();
  game::SpellsController::OnSpellActivatedEvent.Clear();
  game::SpellsController::OnCastEvent.Clear();

  game::AudioManager::OnMusicChanged.Clear();
}

}  // namespace gametest
