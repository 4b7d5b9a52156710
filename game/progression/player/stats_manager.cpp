/*
 * Times the running battle and, at its end, adds its kills, its length and the battle itself to
 * the lifetime totals, then saves them. The totals are loaded before the subscriptions are made,
 * so a game over adds to what was saved. Player's own game-over step leaves the kill count alone,
 * so it does not matter which of the two hears the event first.
 */
#include "game/progression/player/stats_manager.h"

#include <cmath>

#include "engine/core/world.h"
#include "game/core/game_manager.h"
#include "game/progression/player/player.h"
#include "game/saved_state/vell_player_prefs.h"
#include "platform/prefs/preference_store.h"

namespace game {
namespace {

// Loading and saving both walk one list of these rows, so a statistic without a row would not be
// kept.
struct Entry {
  const char* name;
  uint64_t PlayerStats::*field;
};
constexpr Entry kEntries[] = {
    {"Kills", &PlayerStats::Kills},
    {"PlayedGames", &PlayerStats::PlayedGames},
    {"TotalPlayedTime", &PlayerStats::TotalPlayedTime},
};

}  // namespace

void StatsManager::LoadStats() {
  Stats = PlayerStats{};
  platform::ObscuredPreferenceStore& store = VellPlayerPrefs::ObscuredStore();
  for (const Entry& e : kEntries) Stats.*e.field = store.GetULong(VellPlayerPrefs::Key(STATS_KEY, e.name), 0);
}

void StatsManager::SaveStats() const {
  platform::ObscuredPreferenceStore& store = VellPlayerPrefs::ObscuredStore();
  for (const Entry& e : kEntries) store.SetULong(VellPlayerPrefs::Key(STATS_KEY, e.name), Stats.*e.field);
}

void StatsManager::OnCreate() {
  Singleton::OnCreate();
  LoadStats();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { NewGame(); });
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { GameOver(); });
}

void StatsManager::OnUpdate() {
  if (GameManager::State() == GameState::PLAY) PlayedTime += world().time().deltaTime;
}

void StatsManager::NewGame() {
  PlayedTime = 0;
  saved_ = false;
}

void StatsManager::GameOver() {
  if (saved_) return;
  saved_ = true;
  const Player* player = playerInstance();
  const int kills = player ? static_cast<int>(player->Kill) : 0;
  // A negative count cast to unsigned would wrap to a huge number.
  if (kills > 0) Stats.Kills += static_cast<uint64_t>(kills);
  Stats.PlayedGames += 1;
  // Each battle drops its partial second: 59.9 adds 59.
  if (PlayedTime > 0) Stats.TotalPlayedTime += static_cast<uint64_t>(std::trunc(PlayedTime));
  SaveStats();
}

}  // namespace game
