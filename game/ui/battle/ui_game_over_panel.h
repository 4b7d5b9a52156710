#pragma once
// ===== Battle interface: the results screen =======================================================
// Prepared at game over while still hidden (victory or defeat graphics, the first-time reward slots,
// the extra-bonus preview, every count at its start), brought in by the content, then, once in: the
// stars kept light up one by one, the score counts up (a new best announced once), the gold won
// counts up, the experience won replays point by point on the level bar (each frame's level-ups
// announced once), the first-time rewards of a mission won for the first time are presented one by
// one in the reward panel and counted up, and only then the buttons and the extra-bonus offer
// appear. It grants nothing of the battle itself; the one thing it grants is the extra bonus after a
// rewarded ad watched to the end, at most once per battle. Going out stops every count where it is.
// All waits in scaled time.
// ===================================================================================================
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/callback_list.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/player/vell_player_level.h"
#include "game/ui/battle/ui_panel.h"
#include "game/ui/battle/ui_reward_slot.h"
#include "game/ui/battle/ui_victory_star.h"
#include "platform/obscured/obscured_value.h"

namespace game {

class UiGameOverPanel : public UiPanel<UiGameOverPanel> {
 public:
  static constexpr const char* REWARDED_ADD_SUCCESS = "RewardedAddSuccess";
  static constexpr const char* REWARDED_ADD_IN = "RewardedAddIn";
  static constexpr const char* LEVEL_UP = "LevelUp";

  // Authored.
  float StarsProgressInterval = 0.1f;
  engine::Ref<engine::GameObject> UiRewardSlotPrefab;
  float ScoreProgressDuration = 2;
  float ExperienceProgressDuration = 2;
  engine::Ref<engine::Text> ScoreTextGameOver, BestScoreTextGameOver, GoldsWinTextGameOver,
      CurrentLevelTextGameOver, ExperienceTextGameOver, LevelUpText;
  engine::Ref<engine::Image> ExperienceSlider;
  engine::Ref<engine::Animator> AnimatorGameOver;
  std::vector<engine::Ref<engine::GameObject>> NextButtons;
  engine::Ref<engine::GameObject> RewardsContent;
  engine::Ref<engine::GameObject> AdsRewardsContent;
  engine::Ref<engine::GameObject> RewardsSeparator;
  std::string RewardsAdsSprite;
  engine::AudioClipPtr _levelUpSound;
  std::vector<engine::Ref<engine::GameObject>> GameOverGraphic;
  std::vector<engine::Ref<engine::GameObject>> GameSuccesGraphic;
  std::vector<engine::Ref<UiVictoryStar>> Stars;
  // Where leaving the screen leads, bound to the menus in content: the briefing again (restart), and
  // the mission list with its unlock animation (continue after a won mission). Continuing after a lost
  // mission or survival returns to idle, whose own callbacks bring the main menu back.
  engine::CallbackList OnRestart;
  engine::CallbackList OnContinueAfterWin;

  int lastBestScore = 0;
  VellPlayerLevel lastExperience;
  std::vector<engine::Ref<UiRewardSlot>> rewardSlots;
  std::optional<bool> restart;
  platform::ObscuredInt adsRewardGold{0};
  platform::ObscuredInt adsRewardExp{0};
  platform::ObscuredBool adsRewarded{false};
  float gold = 0;

  void NewGame();
  void GameOver();
  void GameOverPanelIn();
  void EnableButtons();
  void RewardedAdsCall();
  void RewardedAdCompletedHandler();
  void ContinueOrRestart(bool again);

  void GoIn() override;
  void GoOut() override;
  void OutEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ManageFailOrSuccess();
  void InitRewardAdsSlot();
  UiRewardSlot* NewSlot(engine::GameObject& parent, bool enabled);
  void ShowExperience();
  engine::Routine Sequence();
  engine::Routine ScoreProgress(float leadIn);
  engine::Routine GoldsProgress(float increment, float leadIn, std::function<void()> then);
  engine::Routine ExperienceProgress(int to, float leadIn, std::function<void()> then);
  engine::Routine RewardsProgress();
  engine::Routine ExtraBonusProgress();

  bool rewardDone_ = false;
  engine::Subscription onNewGame_;
  engine::Subscription onGameOver_;
  engine::Subscription adCompleted_;
  engine::Subscription adSkipped_;
};

}  // namespace game
