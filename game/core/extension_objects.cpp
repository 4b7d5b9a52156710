#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/extension.h"
#include "game/core/pool_manager.h"

namespace game {

void Extension::Recycle(engine::Component& component) { PoolManager::Despawn(component); }

void Extension::DestroyChildren(engine::Transform& transform) {
  engine::World* world = transform.gameObject().world();
  if (!world) return;  // a template's children belong to the content, not to a scene
  for (engine::Transform* child : transform.Children()) world->Destroy(child->gameObject());
}

void Extension::ScrollToTop(engine::ScrollRect& view) { view.SetNormalizedPosition({0, 1}); }

}  // namespace game
