#pragma once
// ===== Spells: casting ===========================================================================
// SpellsController turns gestures into casts. At every new game it takes, for each of the five
// gesture collections, the catalogue's active spell at the rank the player owns, puts it into a full
// cooldown and dresses the HUD's slot of that collection. During the battle it counts the cooldowns
// down (scaled time, PLAY only), drives the slots' cooldown display, casts a collection's spell when
// its gesture arrives (casting_gestures.h) and the spell is ready, and has the slot show a refusal
// otherwise.
//
// Owns: the rank records cast in the running battle (ActiveSpells), the slots it drives.
// May call: the catalogue, the player's cooldown multiplier, the HUD's slots, the haptics service.
// Must not: change ranks or active choices (the spell book does): ranks are read once per battle.
// Main thread only.
// =================================================================================================
#include <array>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/core/object.h"
#include "game/core/singleton.h"
#include "game/gestures/gesture_data.h"
#include "game/spells/spell.h"
#include "game/spells/spell_entity.h"
#include "game/spells/spell_slot.h"

namespace game {

// One cast as the controller saw it: cast, or refused (no spell, or still cooling down).
struct CastReport {
  int collection = 0;
  bool refused = false;
  const SpellEntity* spell = nullptr;  // null when refused or when no spell is active there
  int rank = 0;
};

class SpellsController : public Singleton<SpellsController> {
 public:
  static constexpr int kCollections = SpellEntity::kCollections;
  using OnSpellActivated = engine::Event<const std::string&, int>::Callback;

  // Told (spellEntityKey, kills) when a spell has hit or killed invaders. Class-wide, so a listener
  // outlives a scene's controller; a listener that can be destroyed first unsubscribes.
  static inline engine::InContext<engine::Event<const std::string&, int>> OnSpellActivatedEvent;
  // Told every cast and every refusal, after the cast has run.
  static inline engine::InContext<engine::Event<const CastReport&>> OnCastEvent;

  // The HUD's slots, ordered by SpellCollectionIndex; slot i serves collection i. Found at each new
  // game, because the HUD may arrive with a scene loaded after the controller's.
  std::vector<engine::Ref<SpellSlot>> SpellsSlots;

  // The rank record cast for each collection in the running battle (null: none), built first if
  // nothing is built yet.
  const std::array<Spell*, kCollections>& ActiveSpells();

  // Every spell of the battle at its owned rank, fully cooled down; the slots dressed.
  void InitSpells();
  void OnGesture(int fingers, const GestureData& gesture);
  // From the spells, after they hit: tells OnSpellActivatedEvent, then a light haptic tap.
  void TriggerKillEvent(const std::string& spellEntityKey, int kill);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void TryActivateSpell(int collection, const GestureData& gesture);
  void FindSlots();
  SpellSlot* Slot(int collection) const;

  bool built_ = false;
  std::array<Spell*, kCollections> activeSpells_{};
  std::array<const SpellEntity*, kCollections> activeEntities_{};
  std::array<int, kCollections> ranks_{};
  engine::Subscription onNewGame_;
  engine::Subscription onOneFinger_;
  engine::Subscription onTwoFingers_;
};

}  // namespace game
