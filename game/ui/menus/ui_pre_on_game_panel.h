#pragma once
// The briefing before a battle: the mission's title and objective (or the survival text), the rewards
// its first completion still brings (gold, experience, then its items; none once granted, none in
// survival), and, bound in content, the potion area and the start and back buttons. The game is paused
// while the briefing is shown and resumes (without the countdown) once it has gone out.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiPreOnGamePanel : public UiPanel<UiPreOnGamePanel> {
 public:
  // Authored.
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> missionText;
  engine::Ref<engine::GameObject> uiRewardSlotPrefab;
  engine::Ref<engine::GameObject> rewardsParent;
  engine::Ref<engine::Image> iconSpell;

  void GoIn() override;
  void OutEvent() override;
  void StartGame();

 private:
  void HideSpellIcons();
};

}  // namespace game
