#pragma once
// The end-of-battle clean-up. After a won mission every living invader on the field is killed (a
// skeleton lying in wait included, for good); after any other ending every living Killable is,
// Guards and the King included, the King first: the Guards falling after him cost no star and change
// no music once the battle is over. Dead invaders then return to the pool on their own.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "game/core/singleton.h"

namespace game {

class Killable;
class Unit;

class UnitManager : public Singleton<UnitManager> {
 public:
  void GameOver();

  void OnCreate() override;

 private:
  engine::Subscription onGameOver_;
  // The King's fall raises game over again from inside the clean-up.
  bool cleaningUp_ = false;
  std::vector<Killable*> killables_;
};

// Invaders placed in the scene become the first pooled instances of their templates.
class ArmyManager : public engine::Component {
 public:
  std::vector<engine::Ref<Unit>> army;

  void OnCreate() override;
};

}  // namespace game
