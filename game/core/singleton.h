#pragma once
// The single-instance managers: a component base that finds "the" manager of its type in the running
// world on first use and keeps it until that manager is destroyed.
//
// Registration is a lookup, not a claim: creating a manager registers whichever manager of type T the
// world finds first (normally the new one), and destroying any manager of type T clears the
// registration, so the next Instance() looks again. Duplicates are neither detected nor destroyed.
// Callers do not test Instance(): every manager they use belongs in the scene, and a missing one is a
// fault of the scene's content. References are weak (engine::Ref), so a manager destroyed with its
// scene reads as gone instead of dangling.
//
// A manager that overrides OnCreate or OnDestroy calls Singleton<T>'s own first.
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/core/serialized_singleton.h"

namespace game {

class GameManager;
class Player;

template <typename T>
class Singleton : public SerializedSingleton<T> {
  using Base = SerializedSingleton<T>;

 public:
  // A registered manager that is still alive.
  static bool HasInstance() { return static_cast<bool>(Base::instance()); }

  void OnCreate() override { Base::instance() = this->world().template FindFirst<T>(); }

 protected:
  // The game manager, for a manager's own code: cached per T, looked up again once the cached one is
  // gone (after the game's reset reloads the scenes). The template parameter only defers the lookup
  // until GameManager is a complete type.
  template <typename M = GameManager>
  static M* gameManager() {
    return Cached<M>(_gameManager());
  }
  // The player's tally, the same way.
  template <typename P = Player>
  static P* playerInstance() {
    return Cached<P>(_playerInstance());
  }

 private:
  template <typename M, typename Stored>
  static M* Cached(engine::Ref<Stored>& cache) {
    if (Stored* cached = cache.Get()) return static_cast<M*>(cached);
    engine::World* world = engine::World::Current();
    M* found = world ? world->template FindFirst<M>() : nullptr;
    cache = found;
    return found;
  }

  static inline engine::InContext<engine::Ref<Player>> _playerInstance;
  static inline engine::InContext<engine::Ref<GameManager>> _gameManager;
};

}  // namespace game
