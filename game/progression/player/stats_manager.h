#pragma once
// The lifetime statistics and the clock of the running battle. The statistics are loaded when the
// manager is created and saved at each game over, once per battle; the clock counts scaled time while
// a battle runs, so a pause stops it.
//
// May call: the saved state, the game flow's events, the battle tally (its kills). The game flow reads
// PlayedTime for its "gameOver" report through its hook. Main thread only.
#include "engine/core/subscription.h"
#include "game/core/singleton.h"
#include "game/progression/player/player_stats.h"

namespace game {

class StatsManager : public Singleton<StatsManager> {
 public:
  static constexpr const char* STATS_KEY = "Stats_{0}";

  PlayerStats Stats;
  // Scaled seconds played in the running battle.
  float PlayedTime = 0;

  void LoadStats();
  void SaveStats() const;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void NewGame();
  void GameOver();

  bool saved_ = false;  // this battle's game over has been counted
  engine::Subscription onNewGame_;
  engine::Subscription onGameOver_;
};

}  // namespace game
