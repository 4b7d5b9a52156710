/*
 * Parks finished objects in per-name stacks and hands them out again. Recycle pushes a component
 * under its object's current name, TakeParked pops from the back of the same stack, and MakeCopy
 * serves a spawn that finds nothing parked. The name is the only link between them, so an object
 * renamed while live goes back to a different stack.
 */
#include "game/core/pool_manager.h"

#include "engine/core/context.h"

#include "engine/core/world.h"

namespace game {
namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

void RemoveCloneMarks(std::string& name) {
  // The search resumes where it erased, because the following text has moved there:
  // "Orc(Clone)(Clone)" matches at 3 twice and ends as "Orc".
  for (size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix, at))
    name.erase(at, kCloneSuffix.size());
}
}  // namespace

std::unordered_map<std::string, PoolManager::Pool>& PoolManager::poolsCollection() {
  static engine::InContext<std::unordered_map<std::string, Pool>> pools;
  return pools();
}

PoolManager::Parked PoolManager::TakeParked(const std::string& name, engine::Vec3 position, engine::Quat rotation,
                                            bool (*fits)(const engine::Component&), engine::Component*& taken) {
  auto it = poolsCollection().find(name);
  if (it == poolsCollection().end()) return Parked::None;
  Pool& pool = it->second;
  while (!pool.empty()) {
    engine::Component* component = pool.back().Get();
    // Dead entries are dropped from the back until a live one turns up or the pool is empty.
    if (!component || component->gameObject().IsPendingDestroy()) {
      pool.pop_back();
      continue;
    }
    // Checked before anything is touched: an object taken and then refused would be lost from the
    // pool and left live in the scene.
    if (!fits(*component)) return Parked::WrongType;
    // Popped before activation, so activation code that spawns under the same name cannot be
    // handed this object again.
    pool.pop_back();
    engine::GameObject& object = component->gameObject();
    object.SetActive(true);
    object.transform().SetPositionAndRotation(position, rotation);
    taken = component;
    return Parked::Taken;
  }
  return Parked::None;
}

engine::GameObject* PoolManager::MakeCopy(const engine::GameObject& original, engine::Vec3 position,
                                          engine::Quat rotation) {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::LogError("pool \"{}\": no world is running to spawn into", original.name);
    return nullptr;
  }
  engine::GameObject& copy = world->Instantiate(original, position, rotation);
  // Recycle files by name: a copy still called "Orc(Clone)" would land in a pool where a spawn of
  // "Orc" never looks.
  RemoveCloneMarks(copy.name);
  copy.SetActive(true);
  return &copy;
}

void PoolManager::Recycle(engine::Component& component) {
  engine::GameObject& object = component.gameObject();
  if (object.ActiveSelf()) object.SetActive(false);
  // The first return under a name creates its pool.
  poolsCollection()[object.name].push_back(engine::Ref<engine::Component>(&component));
  object.transform().SetPosition(despawnPosition);
}

void PoolManager::ClearAndDestroy() {
  for (auto& [name, pool] : poolsCollection()) {
    for (const engine::Ref<engine::Component>& entry : pool)
      if (engine::Component* component = entry.Get())
        // The whole object goes: a pooled object without its component would be an empty shell parked
        // in the scene for the rest of the run.
        if (engine::World* world = component->gameObject().world()) world->Destroy(component->gameObject());
    pool.clear();
  }
  poolsCollection().clear();
}

size_t PoolManager::ParkedCount(const std::string& name) {
  // Uses find rather than operator[], so asking about an unknown name adds no empty pool.
  auto it = poolsCollection().find(name);
  return it == poolsCollection().end() ? 0 : it->second.size();
}

}  // namespace game
