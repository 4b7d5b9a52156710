#pragma once
// ===== The battle tally ===========================================================================
// Player is the tally of the running battle: score, kills, gold and experience won, the best score
// ever, the player's level record and the multipliers of the potions chosen for the battle (Bonus).
// A looted death credits its loot through the multipliers (AddScore); at game over the tally is
// banked once: a better score is saved (and reported to the leaderboard), the experience won levels
// the player up and the gold won joins the balance. The sums are real numbers, rounded down only
// when banked.
//
// Owns: the tally (obscured in memory), the best score, the level record, the battle's Bonus.
// May call: the saved state, the item manager (the chosen potions, the gold balance), the game
// flow's events. The game flow and the battlefield reach the tally through their hooks, filled where
// the game is assembled.
// Must not: credit anything outside a battle, or bank a battle twice. Main thread only.
// ===================================================================================================
#include <optional>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "game/core/loot.h"
#include "game/core/singleton.h"
#include "game/progression/player/vell_player_level.h"
#include "platform/obscured/obscured_value.h"

namespace game {

class Player : public Singleton<Player> {
 public:
  // The multipliers of one battle, from its potions.
  struct Bonus {
    platform::ObscuredFloat Score{1};
    platform::ObscuredFloat Exp{1};
    platform::ObscuredFloat Gold{1};
    // Multiplies every spell's cooldown time.
    platform::ObscuredFloat Cooldown{1};
    // All four 1.
    static Bonus Default() { return {}; }
  };

  // What one kill credited, after the multipliers.
  struct LootCredit {
    float score = 0;
    float gold = 0;
    float experience = 0;
  };
  // Told of every credited kill, after the tally has grown.
  static inline engine::InContext<engine::Event<const LootCredit&>> OnLootCredited;

  // ---- the running battle --------------------------------------------------------------------------
  platform::ObscuredFloat Score;
  // Invaders killed with loot.
  platform::ObscuredInt Kill;
  platform::ObscuredFloat ExperienceWin;
  // Granted by the mission reward.
  platform::ObscuredInt RewardExperienceWin;
  platform::ObscuredFloat GoldsWin;
  // Granted by the mission reward.
  platform::ObscuredInt RewardGoldsWin;

  // ---- across battles ------------------------------------------------------------------------------
  platform::ObscuredFloat BestScore;
  // Loaded when the tally is created.
  VellPlayerLevel Experience;

  // ---- operations ----------------------------------------------------------------------------------
  // The kill credit: one kill, and the loot through the battle's multipliers. Only during a battle.
  void AddScore(const Loot& loot);
  // Experience granted outside a kill (the rewarded-ad bonus): levels up and saves, unless the level
  // is at its maximum.
  void AddExperience(int exp);
  // The battle's multipliers, computed from the chosen potions on first need.
  Bonus CurrentBonus();
  // 1 plus the chosen potions' percentages of each type over 100.
  Bonus InitBonus() const;

  void OnCreate() override;

 private:
  void NewGame();
  void GameOver();

  std::optional<Bonus> currentBonus;
  // Set at game over, cleared at new game: a second game over in one battle banks nothing more.
  bool banked_ = false;
  engine::Subscription onNewGame_;
  engine::Subscription onGameOver_;
};

}  // namespace game
