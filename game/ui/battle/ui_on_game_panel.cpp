/*
 * NewGame reads the mission's quest to choose the score format and the clock's source, then starts
 * two routines, the clock and the gold easing. During PLAY, OnUpdate refreshes the score, the
 * timer value and the gold target, while RefreshTimer only prints the timer at its own pace.
 * GameOver stops both routines and leaves a single easing run towards the final gold.
 */
#include "game/ui/battle/ui_on_game_panel.h"

#include <cmath>

#include "engine/ui/composite_format.h"
#include "game/core/extension.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/missions/levels_manager.h"
#include "game/progression/player/player.h"
#include "game/ui/battle/battle_texts.h"

namespace game {
namespace {

// Drops the fraction, so 12.9 counts as 12; without a player the result is 0.
float GoldsWin() {
  Player* player = Player::Instance();
  return player ? std::floor(static_cast<float>(player->GoldsWin)) : 0;
}

}  // namespace

void UiOnGamePanel::OnCreate() {
  UiPanel<UiOnGamePanel>::OnCreate();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { NewGame(); });
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { GameOver(); });
}

// A score goal wins over a kill goal when a quest has both. The kill text reads its count from the
// quest and ignores the argument.
std::string UiOnGamePanel::ScoreText(int shown) const {
  if (scoreQuest)
    return engine::FormatComposite(BattleText("ScoreGoalFormat"), {engine::FormatNumber(int64_t{shown}, scoreFormat),
                                                                   engine::FormatNumber(int64_t{scoreQuest->GetScore()}, scoreFormat)});
  if (killQuest)
    return engine::FormatComposite(BattleText("KillGoalFormat"),
                                   {engine::FormatNumber(int64_t{killQuest->GetCurrentKill()}, scoreFormat),
                                    engine::FormatNumber(int64_t{killQuest->GetKill()}, scoreFormat)});
  return engine::FormatNumber(int64_t{shown}, scoreFormat);
}

void UiOnGamePanel::NewGame() {
  lastScore = -1;
  timerQuest = nullptr;
  scoreQuest = nullptr;
  killQuest = nullptr;
  LevelsManager* missions = LevelsManager::Instance();
  const Level* level = missions ? missions->CurrentLevel() : nullptr;
  if (level) {
    const Quest& quest = level->Quest();
    // Each cast gives null when the quest lacks that interface, and one quest may fill several
    // pointers, such as a timed kill goal.
    timerQuest = dynamic_cast<const ITimerQuest*>(&quest);
    scoreQuest = dynamic_cast<const IScoreQuest*>(&quest);
    killQuest = dynamic_cast<const IKillQuest*>(&quest);
  }
  if (scoreQuest || killQuest) {
    const int goal = scoreQuest ? scoreQuest->GetScore() : killQuest->GetKill();
    // A goal of 5000 has four digits, giving "D4", so a score of 70 shows as 0070.
    scoreFormat = "D" + std::to_string(std::to_string(goal).size());
  } else {
    GameSettings* settings = GameSettings::Instance();
    scoreFormat = settings ? settings->ScoreFormat : "";
  }
  // A kill goal starts from the kills counted so far, which a new battle has reset to 0.
  if (engine::Text* t = ScoreTextOnGame.Get()) t->SetText(ScoreText(0));
  // Set before the check, so a hidden panel keeps the request until OnActivate.
  routinesPending_ = true;
  if (gameObject().ActiveInHierarchy()) StartBattleRoutines();
}

void UiOnGamePanel::OnActivate() {
  if (routinesPending_) StartBattleRoutines();
}

void UiOnGamePanel::StartBattleRoutines() {
  routinesPending_ = false;
  // A battle started over another leaves no second clock or easing running.
  StopAllRoutines();
  StartRoutine(_goldProgressor.Easing(true, 0, std::nullopt));
  StartRoutine(RefreshTimer());
}

void UiOnGamePanel::OnUpdate() {
  if (GameManager::State() != GameState::PLAY) return;
  UpdatePlay();
  _goldProgressor.Target(GoldsWin());
}

void UiOnGamePanel::UpdatePlay() {
  Player* player = Player::Instance();
  const float score = player ? static_cast<float>(player->Score) : 0;
  if (score != static_cast<float>(lastScore)) {
    lastScore = static_cast<int>(score);
    if (engine::Text* t = ScoreTextOnGame.Get()) t->SetText(ScoreText(lastScore));
  }
  // A timed goal supplies its own time; otherwise the frame times add up here.
  if (timerQuest) timer = timerQuest->GetTime();
  else timer += world().time().deltaTime;
}

engine::Routine UiOnGamePanel::RefreshTimer() {
  // Without this reset an untimed clock would carry on from the previous battle.
  timer = timerQuest ? timerQuest->GetTime() : 0;
  while (GameManager::State() == GameState::PLAY) {
    // 125.7 seconds give 2 minutes and 5 seconds.
    const int minutes = static_cast<int>(std::floor(timer / 60));
    const int seconds = static_cast<int>(std::floor(timer - minutes * 60.0f));
    if (engine::Text* t = Timer.Get())
      t->SetText(engine::FormatComposite(BattleText("ClockFormat"), {int64_t{minutes}, int64_t{seconds}}));
    co_await engine::Seconds{0.25f};
  }
}

void UiOnGamePanel::GameOver() {
  // Keeps a panel that stayed hidden all battle from starting its clock when shown later.
  routinesPending_ = false;
  StopAllRoutines();
  // A glide is asked for before the run starts, so that the single run sees the final target.
  _goldProgressor.Enable = true;
  StartRoutine(_goldProgressor.Easing(false, _goldProgressor.CurrentProgress(), std::nullopt));
  _goldProgressor.Target(GoldsWin());
  // OnUpdate does nothing outside PLAY, so this call picks up points scored since its last pass.
  UpdatePlay();
}

void UiOnGamePanel::RefreshGold() {
  if (engine::Text* t = GoldText.Get()) t->SetText(Extension::ToScoreFormat(_goldProgressor.CurrentProgress()));
}

}  // namespace game
