#pragma once
// The object pool through which every short-lived object (projectiles, effects, invaders) is reused
// instead of being made and destroyed during a battle.
//
// Pools are keyed by the template object's name alone: everything made from one template (or from
// templates that share a name) comes back as the same component type. A spawned object is renamed to
// its template's name, so the key of what comes back is the name it carries. Returned objects are
// deactivated, parked at despawnPosition and handed out again most recently returned first.
//
// The pools are the game's (held in its context) and live for the whole run; their objects stay in the scene, inactive,
// until they are spawned again or ClearAndDestroy runs. An entry whose object was destroyed behind the
// pool's back (a scene unloaded under it) is skipped. Callers return a component at most once per
// spawn. Spawning from a parked object and returning one allocate nothing in steady state.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace game {

class PoolManager {
 public:
  // Where returned objects wait, in world metres.
  static constexpr engine::Vec3 despawnPosition{0, 0, -100};

  // A component of type T on an object made from `original`'s object: a parked one (activated, then
  // moved, so its activation code still sees the parking position) or a new copy. No position means
  // the origin, no rotation means none. Null when no world is running, the template lacks T, or the
  // parked object of that name is not a T (a content fault, logged; that object stays parked).
  template <typename T>
  static T* Spawn(const T& original, std::optional<engine::Vec3> position = std::nullopt,
                  std::optional<engine::Quat> rotation = std::nullopt);
  template <typename T>
  static void Despawn(T& component) {
    Recycle(component);
  }
  // Deactivates the component's object if it is active, parks it and pushes it on its name's pool.
  static void Recycle(engine::Component& component);
  // Destroys every pooled object and forgets every pool: before the whole game is reset.
  static void ClearAndDestroy();

  // How many objects of that name wait in their pool (destroyed ones included until skipped).
  static size_t ParkedCount(const std::string& name);

 private:
  using Pool = std::vector<engine::Ref<engine::Component>>;
  static std::unordered_map<std::string, Pool>& poolsCollection();
  enum class Parked { Taken, None, WrongType };
  // The most recently returned live component of that name, if `fits` accepts it: then taken from the
  // pool, activated and placed. One that does not fit is left parked, untouched.
  static Parked TakeParked(const std::string& name, engine::Vec3 position, engine::Quat rotation,
                           bool (*fits)(const engine::Component&), engine::Component*& taken);
  // A new copy of the object, named like it, active; null when no world is running.
  static engine::GameObject* MakeCopy(const engine::GameObject& original, engine::Vec3 position,
                                      engine::Quat rotation);
};

template <typename T>
T* PoolManager::Spawn(const T& original, std::optional<engine::Vec3> position, std::optional<engine::Quat> rotation) {
  const engine::GameObject& source = original.gameObject();
  const engine::Vec3 at = position.value_or(engine::Vec3{});
  const engine::Quat turned = rotation.value_or(engine::Quat::Identity());
  engine::Component* parked = nullptr;
  const auto isT = [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  switch (TakeParked(source.name, at, turned, isT, parked)) {
    case Parked::Taken: return static_cast<T*>(parked);
    case Parked::WrongType:
      engine::LogError("pool \"{}\": a parked object is not of the type asked for; templates that share a name "
                       "must be spawned as the same component type",
                       source.name);
      return nullptr;
    case Parked::None: break;
  }
  engine::GameObject* copy = MakeCopy(source, at, turned);
  if (!copy) return nullptr;
  T* component = copy->GetComponent<T>();
  if (!component) engine::LogError("pool \"{}\": the template has no component of the type asked for", source.name);
  return component;
}

}  // namespace game
