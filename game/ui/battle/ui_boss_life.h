#pragma once
// The boss's life bar. Starts hidden; the giant asks for it 3 s after it (re)spawns. Coming in, the
// bar is empty and fills over 2.5 s to the boss's life share (full unless it was hit before the bar
// came in); each hit moves it towards the share over `_duration`, from wherever the last movement had
// brought it. A new game or the giant's death sends it out; the game over cancels a coming-in still
// pending. All movement in scaled time.
#include <optional>

#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/core/transform.h"
#include "game/battlefield/unit.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiBossLife : public UiPanel<UiBossLife> {
 public:
  engine::Ref<Unit> _boss;
  engine::Ref<engine::GameObject> _lifeBar;  // authored; its horizontal scale is the fill
  float _duration = 0.5f;
  float _currentProgress = 0;

  void GoIn() override;
  void InEvent() override;
  void BossTakeDammage(Unit& boss);
  void Clear();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void MoveTo(float target, std::optional<float> duration = std::nullopt);
  engine::Routine CountTo(float target, float duration);
  void SetFill(float fill);
  static float LifeShare(const Unit& boss);

  engine::RoutineHandle movement_;
  engine::Subscription onNewGame_;
  engine::Subscription onGameOver_;
};

}  // namespace game
