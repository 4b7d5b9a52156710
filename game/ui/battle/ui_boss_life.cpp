#include "game/ui/battle/ui_boss_life.h"

#include "engine/core/game_object.h"
#include "game/core/game_manager.h"

namespace game {

void UiBossLife::OnCreate() {
  // Hidden from the start whatever the content says: it exists only while a boss is on the field.
  UiPanel<UiBossLife>::OnCreate();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { Clear(); });
  gameObject().SetActive(false);
}

// Its own work only: the registration stays for the next bar of the scene.
void UiBossLife::OnDestroy() { onNewGame_.Reset(); }

void UiBossLife::SetFill(float fill) {
  if (engine::GameObject* bar = _lifeBar.Get()) bar->transform().localScale = {fill, 1, 0};
}

void UiBossLife::GoIn() {
  UiPanel<UiBossLife>::GoIn();
  SetFill(0);
}

void UiBossLife::InEvent() {
  UiPanel<UiBossLife>::InEvent();
  _currentProgress = 0;
  MoveTo(1, 2.5f);
}

void UiBossLife::BossTakeDammage(Unit& boss) {
  if (!gameObject().ActiveInHierarchy()) return;
  if (!_boss) {
    _boss = &boss;
    _currentProgress = 1;
  }
  const float full = static_cast<float>(boss.MaximumLife());
  MoveTo(full > 0 ? static_cast<float>(boss.currentLife) / full : 0);
}

void UiBossLife::Clear() {
  _boss.Reset();
  StopRoutine(movement_);
  GoOut();
}

void UiBossLife::MoveTo(float target, std::optional<float> duration) {
  StopRoutine(movement_);
  movement_ = StartRoutine(CountTo(target, duration.value_or(_duration)));
}

engine::Routine UiBossLife::CountTo(float target, float duration) {
  for (float elapsed = 0; elapsed < duration; elapsed += world().time().deltaTime) {
    _currentProgress += (target - _currentProgress) * (elapsed / duration);
    SetFill(_currentProgress);
    co_await engine::NextFrame{};
  }
}

}  // namespace game
