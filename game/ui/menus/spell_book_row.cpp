/*
 * Fills one row from its spell and the saved rank, and turns presses into a choice or the details
 * panel. SetSpell stores the spell the other methods work from; while none is set, presses and
 * refreshes do nothing beyond hiding the mark. Rank and active spell are read from the catalogue
 * at each refresh, so a row has no copy that could go stale.
 */
#include "game/ui/menus/spell_book_row.h"

#include "engine/core/game_object.h"
#include "game/services/audio_manager.h"
#include "game/spells/spell_collection.h"
#include "game/ui/menus/spell_book_alerts.h"
#include "game/ui/menus/spell_book_details.h"
#include "game/ui/menus/spell_book_panel.h"
#include "game/ui/menus/spell_book_texts.h"
#include "game/ui/menus/ui_starter.h"

namespace game {
namespace {

void Show(engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

}  // namespace

void UiSpellPageRow::OnActivate() {
  // Badges start hidden at each activation, so RefreshAlerts has to run afterwards for one to
  // show.
  HideBadge(AlertAnimator.Get());
  HideBadge(UpgradeAnimator.Get());
}

void UiSpellPageRow::SetSpell(SpellEntity& spell) {
  if (engine::Image* icon = Icon.Get()) icon->sprite = spell.Icon;
  if (engine::Text* name = TextName.Get()) name->SetText(spell.Name);
  // Set before the two calls below, which both read the spell from here.
  spellEntity = &spell;
  SetInfo();
  RefeshMark();
}

void UiSpellPageRow::SetInfo() {
  const SpellEntity* spell = spellEntity.Get();
  if (!spell) return;
  const int rank = SpellCollection::GetRankBySpell(*spell);
  // Dot i stands for rank i + 1: at rank 2, dots 0 and 1 show and dot 2 is hidden.
  for (size_t i = 0; i < DotLvl.size(); ++i) Show(DotLvl[i].Get(), static_cast<int>(i) < rank);
  Show(Lock.Get(), rank <= 0);
  engine::Button* button = Button.Get();
  auto look = [&](const std::string& normal, const std::string& pressed) {
    if (!button) return;
    if (auto* image = dynamic_cast<engine::Image*>(button->Target())) image->sprite = normal;
    button->pressedSprite = pressed;
  };
  if (rank > 0) look(SpriteButtonUpgarde, SpriteButtonUpgradePressed);
  else look(SpriteButtonUnlock, SpriteButtonUnlockPressed);
  // With three Levels, rank 2 gives rank 3 as the next one and its price is shown; at rank 3 there
  // is no next rank and the price text is emptied.
  const Spell* next = rank < static_cast<int>(spell->Levels.size()) ? spell->Rank(rank + 1) : nullptr;
  if (engine::Text* price = Price.Get()) price->SetText(next ? SpellBookPrice(next->Price) : "");
  // Has to come after the choice by rank above, because it replaces the upgrade look once nothing
  // is left to buy.
  if (!next) look(SpriteButtonInfo, SpriteButtonInfoPressed);
}

void UiSpellPageRow::RefeshMark() {
  const SpellEntity* spell = spellEntity.Get();
  const SpellCollection* spells = SpellCollection::Instance();
  // Compares the entity itself, not its name or key, with the active one of the same collection.
  const bool active = spell && spells && spells->GetActiveByCollectionIndex(spell->CollectionIndex) == spell;
  Show(Mark.Get(), active);
}

void UiSpellPageRow::RefreshAlerts() {
  const SpellEntity* spell = spellEntity.Get();
  const SpellCollection* spells = SpellCollection::Instance();
  if (!spell || !spells) return;
  ShowAlerts(AlertAnimator.Get(), UpgradeAnimator.Get(), spells->PlayerCanUnlockSpell(*spell),
             spells->PlayerCanUpgradeSpell(*spell));
}

void UiSpellPageRow::Click() {
  SpellEntity* spell = spellEntity.Get();
  if (!spell) return;
  // Rank 0 means not owned: such a spell is never made active from here, and its details open
  // instead.
  if (SpellCollection::GetRankBySpell(*spell) <= 0) {
    Details();
    return;
  }
  // The choice is stored before the book refreshes, since RefreshToggle reads the active spell
  // back from the catalogue.
  if (SpellCollection* spells = SpellCollection::Instance()) spells->SetActive(*spell);
  if (UiSpellBookPanel* book = UiSpellBookPanel::Instance()) book->RefreshToggle();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayUI(_audioClip);
  if (engine::Animator* a = Animator.Get()) a->SetTrigger(USE);
}

void UiSpellPageRow::Details() {
  SpellEntity* spell = spellEntity.Get();
  if (!spell) return;
  if (AudioManager* audio = AudioManager::Instance())
    if (const UiStarter* starter = UiStarter::Instance()) audio->PlayUI(starter->ButtonSound());
  if (UiSpellPanel* details = UiSpellPanel::Instance()) details->GoIn(*spell, *this);
}

}  // namespace game
