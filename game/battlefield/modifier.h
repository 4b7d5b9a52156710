#pragma once
// Modifiers transform what reaches a Killable: the damage it takes and, each frame, an invader's
// speed. A Killable lists the modifiers acting on it; it shares them with whoever made them (a
// Magician's shield, the battle-wide modifiers), so a modifier outlives every list it is in.
//
// GloablModifier is a battle-wide modifier with a lifetime in scaled seconds, counted down by
// GlobalModifierManager; it reaches the invaders active when it starts and ends, and those that
// enter while it lasts (Killable::Respawned). SpeedGlobalModifier (the snow storm) slows every invader
// and the wave clock by its factor.
#include <memory>

namespace game {

class Killable;
class Unit;

class Modifier : public std::enable_shared_from_this<Modifier> {
 public:
  virtual ~Modifier() = default;
  // The damage after this modifier; the base passes it unchanged.
  virtual int TakeDammage(int damage) { return damage; }
  virtual void OnAdd(Killable&) {}
  virtual void OnRemove(Killable&) {}
  // Once a frame, by the invader it acts on (only invaders update their modifiers, so no cast is
  // needed in the loop that runs for every invader and every modifier).
  virtual void Update(Unit&) {}
};

// Nothing gets through.
class UnvulnerableModifier : public Modifier {
 public:
  int TakeDammage(int) override { return 0; }
};

class GloablModifier : public Modifier {
 public:
  // Scaled seconds left.
  float Duration = 0;

  void Update(Unit& unit) override { Modifier::Update(unit); }
  // From / to every invader active in the running world.
  virtual void OnRemoveGlobal();
  virtual void OnAddGlobal();
};

class SpeedGlobalModifier : public GloablModifier {
 public:
  // Invaders' speed and animation speed are multiplied by this, and the wave clock's rate loses the same
  // share (1 - SpeedFactor): a storm that leaves invaders 60% of their speed runs the clock at 60% too.
  float SpeedFactor = 1;
  float Slow() const { return 1 - SpeedFactor; }

  void OnAddGlobal() override;
  void OnRemoveGlobal() override;
  void Update(Unit& unit) override;
};

}  // namespace game
