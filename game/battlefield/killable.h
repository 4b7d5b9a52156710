#pragma once
// The shared base of everything with life on the battlefield: every invader, every Guard, the King.
//
// Damage takes effect at once (TakeDamage) but death does not: an object whose life has fallen to 0
// or below dies in its late step, after all per-frame work of the frame, so two blows in one frame
// cause one death. Outside a battle (GAME_OVER, HIDLE) damage is applied even to the dead and the
// shielded, which is how the end-of-battle clean-up reaches everything.
//
// A death runs: modifiers dropped, loot credited (only during a battle) with its coin burst, life 0,
// a die sound when a Guard dealt the last damage, the die event (still alive at that moment), then
// dead. Respawned makes it whole again and applies the battle-wide modifiers now running.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "game/battlefield/die_event.h"
#include "game/core/loot.h"

namespace engine {
class TypeRegistry;
}

namespace game {

class Modifier;

class Killable : public engine::Component {
 public:
  enum class DammageSource : int32_t { Player = 0, Unit = 1 };
  using OnDieDelegate = DieEvent::Callback;

  // ---- authored ------------------------------------------------------------------------------------
  bool HasLoot = false;
  game::Loot Loot;
  std::vector<engine::AudioClipPtr> DieSoundsFX;

  // ---- state ---------------------------------------------------------------------------------------
  int MaximumLife() const { return Life; }
  // May go below 0 until the late step.
  int currentLife = 0;
  // True between a respawn and the end of a death.
  bool IsAlive = false;
  // While false during a battle, damage is refused (a shielded Magician).
  bool IsKillable = true;
  // Acting on this object now, in the order added.
  std::vector<std::shared_ptr<Modifier>> Modifiers;
  DieEvent OnDieEvent;
  DammageSource LastDammageSource() const { return lastDammageSource; }

  // ---- operations, in the order of their virtual slots ---------------------------------------------
  void OnCreate() override;
  // Up to Life; never revives.
  virtual void Heal(int heal);
  // The damage rule: true when damage took effect. The object does not die here.
  virtual bool TakeDamage(int damage, DammageSource source);
  // During a battle, the whole current life as damage; otherwise life 0 without asking modifiers.
  virtual bool Kill(DammageSource source);
  // Dead now: not alive, then the whole death sequence.
  virtual void ForceKill();
  // Dies when alive at life 0 or below.
  void OnLateUpdate() override;
  virtual void Die();
  virtual void Respawned();

  void AddModifier(std::shared_ptr<Modifier> modifier);
  // Removes the first occurrence; OnRemove is called whether it was listed or not.
  void RemoveModifier(const std::shared_ptr<Modifier>& modifier);

 protected:
  // Maximum life.
  int32_t Life = 1;

 private:
  friend void RegisterBattlefieldTypes(engine::TypeRegistry&);
  void DropLoot();

  DammageSource lastDammageSource = DammageSource::Unit;
};

}  // namespace game
