/*
 * Keeps the gold text in step with the item manager and fills in level and experience when the
 * panel comes in. Gold changes arrive by event and are counted by a routine, while level and
 * experience are read from the player in GoIn alone. The subscription is made only at creation, so
 * the item manager has to be there by then.
 */
#include "game/ui/battle/ui_player_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/composite_format.h"
#include "game/core/extension.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/services/audio_manager.h"
#include "game/ui/battle/battle_texts.h"

namespace game {

void UiPlayerPanel::OnCreate() {
  UiPanel<UiPlayerPanel>::OnCreate();
  if (ItemManager* items = ItemManager::Instance()) {
    onGoldChange_ = items->OnGoldChangeEvent.Listen([this](int32_t o, int32_t n) { OnGoldChange(o, n); });
    if (engine::Text* t = GoldText.Get()) t->SetText(Extension::ToScoreFormat(items->GetGold()));
  }
}

// The subscription ends with the panel, or reads as ended once the item manager has gone.
void UiPlayerPanel::OnDestroy() {
  UiPanel<UiPlayerPanel>::OnDestroy();
  onGoldChange_.Reset();
}

void UiPlayerPanel::OnGoldChange(int oldValue, int newValue) {
  if (!gameObject().ActiveInHierarchy()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayUI(_goldSoundFX);
  // The running count ends first, or two routines would write different totals to the same text.
  StopRoutine(count_);
  count_ = StartRoutine(CountTo(oldValue, newValue));
}

void UiPlayerPanel::GoIn() {
  UiPanel<UiPlayerPanel>::GoIn();
  if (Player* player = Player::Instance()) {
    const VellPlayerLevel& level = player->Experience;
    if (engine::Text* t = LevelText.Get())
      t->SetText(engine::FormatComposite(BattleText("LevelFormat"), {int64_t{level.Level}}));
    // At the maximum level the bar is full and the division is skipped; below it, 30 experience
    // against 120 for the level fills 0.25.
    if (engine::Image* fill = ExpFill.Get())
      fill->SetFillAmount(level.IsMax() ? 1 : static_cast<float>(level.CurrExp) / level.ExpLeftForLevel(level.Level));
  }
  if (ItemManager* items = ItemManager::Instance())
    if (engine::Text* t = GoldText.Get()) t->SetText(Extension::ToScoreFormat(items->GetGold()));
}

void UiPlayerPanel::GoldZiggle() {
  if (engine::Animator* a = Animator()) a->SetTrigger("GoldZiggle");
}

void UiPlayerPanel::LevelZiggle() {
  if (engine::Animator* a = Animator()) a->SetTrigger("LevelZiggle");
}

engine::Routine UiPlayerPanel::CountTo(int start, int target) {
  // The value moves linearly with elapsed time, downwards as well: from 100 to 300 over 0.5
  // seconds it shows 200 after 0.25. A duration of 0 skips the loop and with it the division.
  for (float elapsed = 0; elapsed < duration; elapsed += world().time().deltaTime) {
    if (engine::Text* t = GoldText.Get())
      t->SetText(Extension::ToScoreFormat(static_cast<float>(start + (target - start) * (elapsed / duration))));
    co_await engine::NextFrame{};
  }
  // The loop ends before the fraction reaches 1, so the exact total is written here.
  if (engine::Text* t = GoldText.Get()) t->SetText(Extension::ToScoreFormat(target));
}

}  // namespace game
