/*
 * Shows one spell's ranks with their stats and prices, and buys the next rank. GoIn stores the
 * spell and the row it was opened from, then InitStats fills one block per rank through SetStats
 * and AddLine. Upgrade checks gold and level, pays, raises the rank and refreshes the book, the
 * row and this panel. The rank is read from SpellCollection each time, so no copy here can go
 * stale.
 */
#include "game/ui/menus/spell_book_details.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/extension.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/services/audio_manager.h"
#include "game/spells/spell_collection.h"
#include "game/spells/spell_stats.h"
#include "game/ui/battle/ui_fade.h"
#include "game/ui/battle/ui_player_panel.h"
#include "game/ui/menus/spell_book_panel.h"
#include "game/ui/menus/spell_book_row.h"
#include "game/ui/menus/spell_book_texts.h"

namespace game {

void UiSpellPanel::GoIn(SpellEntity& shown, UiSpellPageRow& caller) {
  UiPanel<UiSpellPanel>::GoIn();
  if (engine::Image* icon = Icon.Get()) icon->sprite = shown.Icon;
  if (engine::Text* name = Name.Get()) name->SetText(shown.Name);
  if (engine::Text* description = Description.Get()) description->SetText(shown.Description);
  if (UiFade* fade = UiFade::Instance()) fade->FadeIn(transform(), kFadeSpeed);
  spell = &shown;
  call = &caller;
  // Comes after spell is set, since InitStats reads it and returns early when there is none.
  InitStats();
}

void UiSpellPanel::InitStats() {
  const SpellEntity* shown = spell.Get();
  if (!shown) return;
  const int rank = SpellCollection::GetRankBySpell(*shown);
  // Block i stands for rank i + 1. At rank 1, block 0 is owned and has no price, block 1 shows the
  // next rank with its price, and block 2 onwards has its digits masked.
  for (size_t i = 0; i < UiStats.size(); ++i) {
    engine::GameObject* block = UiStats[i].Get();
    const Spell* record = shown->Rank(static_cast<int>(i) + 1);
    if (block && record) SetStats(*block, *record, static_cast<int>(i) < rank, static_cast<int>(i) > rank);
  }
  engine::Text* label = ButtonText.Get();
  // The button is the label's parent, so switching it off at the highest rank hides the label too.
  engine::Transform* button = label ? label->transform().Parent() : nullptr;
  if (!button) return;
  const bool highest = rank >= SpellEntity::kRanks;
  button->gameObject().SetActive(!highest);
  if (!highest) label->SetText(rank == 0 ? SpellBookText("SpellBookPurchase") : SpellBookText("SpellBookUpgrade"));
}

void UiSpellPanel::SetStats(engine::GameObject& block, const Spell& rank, bool isUnlock, bool isHidden) {
  engine::Transform& parent = block.transform();
  // Counting down keeps the indices still to come valid if a child leaves the list. Each old line
  // is switched off first, so it is out of sight even if its removal comes later.
  for (int i = parent.ChildCount(); i-- > 0;) {
    engine::GameObject& old = parent.Child(i)->gameObject();
    old.SetActive(false);
    world().Destroy(old);
  }
  for (const SpellStats::Line& line : SpellStats::InDisplayOrder(rank)) {
    AddLine(block, UiStatLabelPrefab, line.stats->DisplayName);
    AddLine(block, UiStatValuePrefab, isHidden ? Hide(line.text) : line.text);
  }
  // Only the amount is masked: the coin's tag stays a coin.
  if (!isUnlock) AddLine(block, UiStatPricePrefab, isHidden ? SpellBookPrice(Hide(Extension::ToScoreFormat(rank.Price))) : SpellBookPrice(rank.Price));
}

void UiSpellPanel::AddLine(engine::GameObject& block, const engine::Ref<engine::GameObject>& prefab, const std::string& text) {
  const engine::GameObject* original = prefab.Get();
  if (!original) return;
  engine::GameObject& made = world().Instantiate(*original, &block.transform());
  if (auto* t = made.GetComponentInChildren<engine::Text>()) t->SetText(text);
}

std::string UiSpellPanel::Hide(const std::string& text) {
  std::string masked = text;
  for (char& c : masked)
    if (c >= '0' && c <= '9') c = '?';
  return masked;
}

void UiSpellPanel::Upgrade() {
  SpellEntity* shown = spell.Get();
  if (!shown) return;
  const int rank = SpellCollection::GetRankBySpell(*shown);
  const Spell* next = shown->Rank(rank + 1);
  ItemManager* items = ItemManager::Instance();
  const Player* player = Player::Instance();
  // At the last rank there is no next one, and the press does nothing, without even the error
  // sound.
  if (!next || !items || !player) return;
  const int price = next->Price;
  // Both conditions are worked out before the return, so a player short of gold and level sees
  // both gauges move.
  const bool goldShort = items->GetGold() < price;
  const bool levelShort = player->Experience.Level < shown->MinLevelPlayer;
  UiPlayerPanel* playerPanel = UiPlayerPanel::Instance();
  if (goldShort && playerPanel) playerPanel->GoldZiggle();
  if (levelShort && playerPanel) playerPanel->LevelZiggle();
  if (goldShort || levelShort) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayError();
    return;
  }
  items->ChangeGold(-price);
  // The new rank must be stored before the refreshes below, as InitStats reads it back to choose
  // the prices and the button's text.
  SpellCollection::SetRankSpell(*shown, rank + 1);
  if (SpellCollection* spells = SpellCollection::Instance()) spells->SetActive(*shown);
  if (UiSpellBookPanel* book = UiSpellBookPanel::Instance()) book->RefreshToggle();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEvent(_upgradeClip);
  if (engine::Animator* a = Animator()) a->SetTrigger(GLOW);
  // The row is held by reference and may be gone by now, in which case only this panel and the
  // book are refreshed.
  if (UiSpellPageRow* row = call.Get()) row->SetInfo();
  InitStats();
}

void UiSpellPanel::GoOut() {
  UiPanel<UiSpellPanel>::GoOut();
  if (UiFade* fade = UiFade::Instance()) fade->FadeOut(kFadeSpeed);
}

void UiSpellPanel::OutEvent() {
  UiPanel<UiSpellPanel>::OutEvent();
  // The book's alerts are worked out once the panel is out, after any purchases made in it.
  if (UiSpellBookPanel* book = UiSpellBookPanel::Instance()) book->RefreshAlerts();
}

}  // namespace game
