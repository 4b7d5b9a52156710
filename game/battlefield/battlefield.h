#pragma once
// ===== Battlefield ================================================================================
// Everything that has life on the battlefield and can die (Killable): the invaders (Unit and its
// kinds) that walk the way-point graph (WayPoint) on their straight-line mover (Move) towards the
// castle, and the Guards and the King who stand in their way. Damage goes through the target's
// modifiers and takes effect at once; death follows in the target's late step, raises its die event,
// credits its loot (with a coin burst, CoinsEffectManager) and, for an invader, returns it to the pool
// a few seconds later. Battle-wide timed modifiers (the snow storm) live in GlobalModifierManager.
//
// Owns: life, death and loot of every Killable; invader movement, fighting and recycling; Guards'
// targets, blows, life bars and alert markers; the end-of-battle clean-up (UnitManager).
// May call: the game flow (State, its events, RaiseGameOver), the settings (shadows, life bars, speed
// spread), the pool, the audio manager, the engine's physics contacts and animators, and, through
// Battlefield::Hooks, the player's tally, the wave manager and the boss life bar.
// Must not: decide the battle's stars or music (the game flow does, told by the Guards' die events),
// read any clock but the world's scaled time, or allocate in a frame once the pool is warm.
// Main thread only.
// ===================================================================================================
#include "engine/core/context.h"
#include "engine/core/event.h"
#include "game/battlefield/battlefield_hooks.h"

namespace game {

class Killable;
class Unit;

struct Battlefield {
  static inline engine::InContext<BattlefieldHooks> Hooks;
  // Told of every death, after the dying object's own die event: for traces and overlays.
  static inline engine::InContext<engine::Event<Killable&>> OnDied;
  // Told of every invader released onto the battlefield, with its wave's key (-1 outside waves).
  static inline engine::InContext<engine::Event<Unit&, int>> OnSpawned;
  // Told of every invader returned to the pool after its death.
  static inline engine::InContext<engine::Event<Unit&>> OnRecycled;
};

}  // namespace game
