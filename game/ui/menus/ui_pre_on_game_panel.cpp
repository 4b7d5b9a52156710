/*
 * Fills the briefing from the current mission and holds the game paused around it. The absence of
 * a current level is what selects the survival text, so LevelsManager must be up to date before
 * GoIn runs. GoIn pauses and OutEvent resumes, so every showing has to end in OutEvent. The reward
 * slots are rebuilt at each GoIn and not reused.
 */
#include "game/ui/menus/ui_pre_on_game_panel.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/composite_format.h"
#include "game/core/game_manager.h"
#include "game/missions/levels_manager.h"
#include "game/progression/items/item_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/battle/ui_on_game_panel.h"
#include "game/ui/battle/ui_reward_slot.h"
#include "game/ui/menus/menu_texts.h"
#include "game/ui/menus/mission_number.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string_view value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Switches off the icon's grandparent, and with it everything grouped there, not just the icon. If
// the icon or either ancestor is absent, nothing changes.
void UiPreOnGamePanel::HideSpellIcons() {
  engine::Image* icon = iconSpell.Get();
  engine::Transform* parent = icon ? icon->transform().Parent() : nullptr;
  if (engine::Transform* group = parent ? parent->Parent() : nullptr) group->gameObject().SetActive(false);
}

void UiPreOnGamePanel::GoIn() {
  UiPanel<UiPreOnGamePanel>::GoIn();
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  engine::GameObject* parent = rewardsParent.Get();
  // Old slots are cleared before any of the early returns below, so survival or an already
  // rewarded mission does not show the previous mission's rewards.
  if (parent)
    for (engine::Transform* child : parent->transform().Children()) world().Destroy(child->gameObject());
  if (engine::Text* t = missionText.Get()) t->alignment = engine::TextAnchor::MiddleCenter;
  HideSpellIcons();
  LevelsManager* missions = LevelsManager::Instance();
  const Level* mission = missions ? missions->CurrentLevel() : nullptr;
  if (!mission) {
    SetText(titleText, MenuText("SurviveTitle"));
    SetText(missionText, MenuText("SurviveDescription"));
    return;
  }
  const std::string number = MissionNumber(mission->name());
  SetText(titleText, engine::FormatComposite(MenuText("MissionTitle"), {number}));
  SetText(missionText, mission->Quest().Description());
  // The reward flag is looked up by the mission number taken from the level's name, not by its
  // index.
  if (VellPlayerPrefs::IsLevelRewarded(number)) return;
  engine::GameObject* prefab = uiRewardSlotPrefab.Get();
  if (!parent || !prefab) return;
  ItemManager* items = ItemManager::Instance();
  // Makes one slot per call, so the order of the calls below is the order of creation: gold,
  // experience, items. The result is null, after a logged error, when the prefab lacks the
  // component, hence the test at each call.
  auto slot = [&]() -> UiRewardSlot* {
    engine::GameObject& made = world().Instantiate(*prefab, &parent->transform());
    UiRewardSlot* s = made.GetComponent<UiRewardSlot>();
    if (!s) engine::LogError("{}: uiRewardSlotPrefab has no UiRewardSlot", gameObject().Path());
    return s;
  };
  if (UiRewardSlot* gold = slot()) {
    gold->SetEnable(true);
    gold->Show(items ? items->GoldIcon : "", engine::FormatNumber(int64_t{mission->Gold}, ""));
  }
  if (UiRewardSlot* exp = slot()) {
    exp->SetEnable(true);
    exp->Show(items ? items->ExpIcon : "", engine::FormatNumber(int64_t{mission->Exp}, ""));
  }
  // The item is tested before slot() is called, so a null reward does not leave an empty slot
  // behind.
  for (const engine::Ref<Item>& reward : mission->Rewards)
    if (const Item* item = reward.Get())
      if (UiRewardSlot* s = slot()) {
        s->SetEnable(true);
        s->SetItem(item);
      }
}

void UiPreOnGamePanel::OutEvent() {
  UiPanel<UiPreOnGamePanel>::OutEvent();
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame(false);
}

// Only starts the way out, shows the battle panel and announces the new game; the resume is left
// to OutEvent.
void UiPreOnGamePanel::StartGame() {
  GoOut();
  if (UiOnGamePanel* hud = UiOnGamePanel::Instance()) hud->GoIn();
  GameManager::RaiseNewGame();
}

}  // namespace game
