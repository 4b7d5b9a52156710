/*
 * Reacts to new games, gestures and the frame update around one shared state: three arrays with
 * the same collection index, holding the rank record, its entity and its rank. InitSpells fills
 * them together and sets built_. Until then OnUpdate does nothing, while a gesture that casts a
 * collection, or a call to ActiveSpells, builds them on demand. A gesture goes through OnGesture
 * to TryActivateSpell, which casts or refuses and reports either one.
 */
#include "game/spells/spells_controller.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/core/game_manager.h"
#include "game/core/game_platform.h"
#include "game/gestures/gesture_manager.h"
#include "game/spells/player_means.h"
#include "game/spells/casting_gestures.h"
#include "game/spells/spell_collection.h"
#include "platform/haptics/haptics_service.h"
#include "platform/services.h"

namespace game {
namespace {

// The share of the cooldown still to run; 0 for a spell without cooldown.
float RemainingShare(const Spell& spell, float multiplier) {
  // Load is the time left, already scaled by the multiplier when it was set, so the full length
  // must be scaled too: Cooldown 20, multiplier 0.5 and Load 5 give 0.5.
  const float full = spell.Cooldown * multiplier;
  return full > 0 ? spell.Load / full : 0.0f;
}

// Whole seconds are cut, not rounded, from 10 up: 12.7 shows "12", while 9.4 shows "9.4".
std::string SlotSeconds(float load) {
  return load >= 10 ? std::to_string(static_cast<int>(load)) : fmt::format("{:.1f}", load);
}

}  // namespace

void SpellsController::OnCreate() {
  Singleton<SpellsController>::OnCreate();
  built_ = false;
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { InitSpells(); });
  onOneFinger_ = GestureManager::OnOneFingerGestureEvent().Listen([this](const GestureData& g) { OnGesture(1, g); });
  onTwoFingers_ = GestureManager::OnTwoFingersGestureEvent().Listen([this](const GestureData& g) { OnGesture(2, g); });
  FindSlots();
}

void SpellsController::FindSlots() {
  std::vector<SpellSlot*> found;
  world().FindAll(found);
  // Sorted because Slot looks a slot up by position; slots with equal indexes keep the order they
  // were found in.
  std::stable_sort(found.begin(), found.end(),
                   [](const SpellSlot* a, const SpellSlot* b) { return a->SpellCollectionIndex < b->SpellCollectionIndex; });
  SpellsSlots.assign(found.begin(), found.end());
}

// Relies on the slots covering the collections from 0 up without gaps or doubles, since the
// position stands for the collection. A position out of range gives null, as does a slot that is
// gone.
SpellSlot* SpellsController::Slot(int collection) const {
  return collection >= 0 && collection < static_cast<int>(SpellsSlots.size()) ? SpellsSlots[collection].Get() : nullptr;
}

const std::array<Spell*, SpellsController::kCollections>& SpellsController::ActiveSpells() {
  if (!built_) InitSpells();
  return activeSpells_;
}

void SpellsController::InitSpells() {
  // Slots switched off by the last battle are still alive; a slot gone (its scene unloaded) or none
  // found yet means the HUD may have come since.
  bool slotGone = std::any_of(SpellsSlots.begin(), SpellsSlots.end(), [](const auto& s) { return !s; });
  if (SpellsSlots.empty() || slotGone) FindSlots();

  built_ = true;
  // Cleared first, because a collection skipped below would otherwise keep its record from the
  // last battle.
  activeSpells_.fill(nullptr);
  activeEntities_.fill(nullptr);
  ranks_.fill(0);
  SpellCollection* catalogue = SpellCollection::Instance();
  const float multiplier = PlayerMeans::CooldownMultiplier();
  for (int i = 0; i < kCollections; ++i) {
    SpellEntity* se = catalogue ? catalogue->GetActiveByCollectionIndex(i) : nullptr;
    if (!se) continue;
    int rank = SpellCollection::GetRankBySpell(*se);
    Spell* record = se->Rank(rank);
    if (!record) continue;  // an active spell is always owned; a rank out of range casts nothing
    activeSpells_[i] = record;
    activeEntities_[i] = se;
    ranks_[i] = rank;
    // The countdown lives in the rank record itself, so whatever an earlier battle left there has
    // to be overwritten.
    record->Load = record->Cooldown * multiplier;
    if (SpellSlot* slot = Slot(i)) slot->SetCooldownText(fmt::format("{}", record->Load));
  }
  // A second pass over the slots, by each slot's own index, so that slots whose collection has no
  // active spell are reached and hidden as well.
  for (const engine::Ref<SpellSlot>& ref : SpellsSlots) {
    SpellSlot* slot = ref.Get();
    if (!slot) continue;
    SpellEntity* se = catalogue ? catalogue->GetActiveByCollectionIndex(slot->SpellCollectionIndex) : nullptr;
    if (se) {
      slot->SetIcon(se->Icon);
      slot->SetSpellEntity(se);
    }
    slot->gameObject().SetActive(se != nullptr);
  }
}

void SpellsController::OnUpdate() {
  // Outside PLAY the cooldowns stand still and the slots keep their last display.
  if (GameManager::State() != GameState::PLAY || !built_) return;
  const float multiplier = PlayerMeans::CooldownMultiplier();
  const float dt = world().time().deltaTime;
  for (int i = 0; i < kCollections; ++i) {
    Spell* spell = activeSpells_[i];
    if (!spell) continue;
    // Stopping at 0 makes the remaining share exactly 0, which switches the text off below.
    spell->Load = std::max(0.0f, spell->Load - dt);
    SpellSlot* slot = Slot(i);
    if (!slot) continue;
    const float remaining = RemainingShare(*spell, multiplier);
    // The slot takes readiness, not the remaining share: 5 seconds left of 20 is a share of 0.25
    // and is passed as 0.75.
    slot->SetCooldown(1 - remaining);
    if (remaining <= 0) {
      slot->SetCooldownTextEnabled(false);
    } else {
      slot->SetCooldownTextEnabled(true);
      slot->SetCooldownText(SlotSeconds(spell->Load));
    }
  }
}

void SpellsController::OnGesture(int fingers, const GestureData& gesture) {
  if (const std::optional<int> collection = CollectionCastBy(fingers, gesture)) TryActivateSpell(*collection, gesture);
}

void SpellsController::TryActivateSpell(int collection, const GestureData& gesture) {
  if (!built_) InitSpells();
  Spell* spell = activeSpells_[collection];
  if (!spell || !spell->IsReady()) {
    if (SpellSlot* slot = Slot(collection)) slot->Fail();
    // A refusal during cooldown still carries the entity and rank; a collection without a spell
    // reports null and 0.
    OnCastEvent().Raise({collection, true, activeEntities_[collection], ranks_[collection]});
    return;
  }
  spell->Activate(gesture);
  OnCastEvent().Raise({collection, false, activeEntities_[collection], ranks_[collection]});
}

void SpellsController::TriggerKillEvent(const std::string& spellEntityKey, int kill) {
  OnSpellActivatedEvent().Raise(spellEntityKey, kill);
  // Listeners have been told by now, so without platform services only the tap is lost.
  if (platform::Services* services = GamePlatform::Get("the haptics of a spell's hit")) services->haptics->LightImpact();
}

}  // namespace game
