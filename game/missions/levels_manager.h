#pragma once
// ===== Missions ===================================================================================
// LevelsManager holds the mission list and the mission being played (none in survival). Every frame
// of a mission battle, after all per-frame work, it advances the mission's quest and ends the battle
// when the quest is met (Success: the next mission unlocked, the first-completion reward granted once
// for the life of the saved state, success haptics and music) or failed (Failed, also the player's
// own ending of a battle). Either raises game over, whose handler saves the stars of a success.
//
// Owns: the mission list, CurrentLevel, IsSuccess and ItemReward of the running battle, the saved
// unlocked and rewarded flags.
// May call: the game flow, the saved state, the quests, the haptics service, the audio manager, the
// player's tally and level (the reward's figures and experience) and the item manager (its gold and
// items).
// Main thread only.
// ===================================================================================================
#include <vector>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "game/core/singleton.h"
#include "game/missions/level.h"
#include "platform/obscured/obscured_value.h"

namespace game {

class LevelsManager : public Singleton<LevelsManager> {
 public:
  // Told of the running mission's quest progress (its kind's figures), each time it changes.
  static inline engine::InContext<engine::Event<const Level&>> OnQuestProgress;

  // ---- authored ------------------------------------------------------------------------------------
  std::vector<Level> Levels;

  // ---- the running battle --------------------------------------------------------------------------
  platform::ObscuredBool IsSuccess{false};
  bool ItemReward = false;

  Level* CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(Level* level) { currentLevel = level; }
  void SetCurrentLevelNull() { currentLevel = nullptr; }
  // The mission of that number, or null.
  Level* FindLevel(int index);

  static bool IsLevelUnlocked(const Level& level);
  // Survival opens once this mission is won (which unlocks the mission after it).
  static constexpr int kMissionOpeningSurvival = 5;
  static bool IsSurvivalUnlocked();
  void Failed();
  void Success();

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void NewGame();
  void GrantFirstCompletion(const Level& level);

  Level* currentLevel = nullptr;
  engine::Subscription onNewGame_;
};

}  // namespace game
