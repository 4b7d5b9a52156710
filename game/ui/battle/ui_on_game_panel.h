#pragma once
// ===== Battle interface: the HUD ==================================================================
// The in-battle panel: the score (or the progress of a score or kill goal, zero-padded to the goal's
// digits: "0000/5000", "07/30" with the kill icon), the clock (the time left of a timed goal, or the
// time played, as minutes:seconds refreshed every 0.25 s of scaled time) and the gold won, eased by a
// Progressor. Work per frame only while the game is PLAY; at game over the clock stops and the gold
// glides to the battle's final value.
// ===================================================================================================
#include <string>

#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/ui/text.h"
#include "game/progression/quests/quest.h"
#include "game/ui/battle/progressor.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiOnGamePanel : public UiPanel<UiOnGamePanel> {
 public:
  // Authored.
  engine::Ref<engine::Text> ScoreTextOnGame;
  engine::Ref<engine::Text> Timer;
  engine::Ref<engine::Text> GoldText;

  int lastScore = -1;  // -1 forces the next refresh
  float timer = 0;     // seconds the clock shows
  const ITimerQuest* timerQuest = nullptr;
  const IScoreQuest* scoreQuest = nullptr;
  const IKillQuest* killQuest = nullptr;
  std::string scoreFormat;

  void NewGame();
  void GameOver();
  void UpdatePlay();
  void RefreshGold();

  void OnCreate() override;
  void OnActivate() override;
  void OnUpdate() override;

 private:
  // The clock and the gold easing; a panel still hidden at the new game starts them when shown.
  void StartBattleRoutines();
  engine::Routine RefreshTimer();
  std::string ScoreText(int shown) const;

  Progressor _goldProgressor{[this] { RefreshGold(); }};
  bool routinesPending_ = false;
  engine::Subscription onNewGame_;
  engine::Subscription onGameOver_;
};

}  // namespace game
