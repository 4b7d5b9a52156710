#pragma once
// The plainer single-instance base, for managers that need only Instance(): nothing is registered on
// creation (the first Instance() finds the manager), and destruction clears the registration.
// Singleton (singleton.h) builds on it.
#include "engine/core/context.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

template <typename T>
class SerializedSingleton : public engine::Component {
 public:
  // The registered manager, or (when none is registered, or it is gone) the first active one in the
  // running world, which becomes the registered one. Null when the scene has none.
  static T* Instance() {
    if (T* registered = instance().Get()) return registered;
    engine::World* world = engine::World::Current();
    instance() = world ? world->FindFirst<T>() : nullptr;
    return instance().Get();
  }

  void OnDestroy() override { instance().Reset(); }

 protected:
  static inline engine::InContext<engine::Ref<T>> instance;
};

}  // namespace game
