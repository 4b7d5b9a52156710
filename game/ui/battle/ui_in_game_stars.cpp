/*
 * Feeds a star count to the animator and leaves the drawing to its clips. Each new game shows the
 * panel with three stars in a mission and hides it otherwise. LostStar passes on the count it is
 * given, and drops the call outside PLAY or a mission.
 */
#include "game/ui/battle/ui_in_game_stars.h"

#include "engine/core/game_object.h"
#include "game/core/game_manager.h"
#include "game/missions/levels_manager.h"

namespace game {
namespace {

bool MissionRunning() {
  LevelsManager* missions = LevelsManager::Instance();
  return missions && missions->CurrentLevel();
}

}  // namespace

void UiInGameStars::OnCreate() {
  UiPanel<UiInGameStars>::OnCreate();
  Default();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] {
    if (MissionRunning()) {
      // The listener has to work while the object is inactive, because this branch brings it back.
      gameObject().SetActive(true);
      Default();
    } else {
      gameObject().SetActive(false);
    }
  });
}

void UiInGameStars::Default() {
  if (engine::Animator* a = Animator()) a->SetInteger("Star", 3);
}

void UiInGameStars::LostStar(int star) {
  if (GameManager::State() != GameState::PLAY || !MissionRunning()) return;
  gameObject().SetActive(true);
  if (engine::Animator* a = Animator()) {
    // The count goes in before the trigger, so the transition already reads the new number.
    a->SetInteger("Star", star);
    a->SetTrigger(GO_IN);
  }
}

void UiInGameStars::In() {
  if (engine::Animator* a = Animator()) a->SetTrigger("In");
}

void UiInGameStars::Out() {
  if (engine::Animator* a = Animator()) a->SetTrigger("Out");
}

void UiInGameStar::Default() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(DEFAULT);
}

void UiInGameStar::Lost() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(LOST);
}

}  // namespace game
