/*
 * Activation adds a component to a shared list and deactivation takes it out, so Active() returns
 * a ready-made span instead of searching the scene.
 */
#include "engine/scene_render/blob_shadow_renderer.h"

#include "engine/core/context.h"

#include "engine/core/active_list.h"

namespace engine {
namespace {

ActiveList<BlobShadowRenderer>& List() {
  static InContext<ActiveList<BlobShadowRenderer>> list;
  return list();
}

}  // namespace

std::span<BlobShadowRenderer* const> BlobShadowRenderer::Active() { return List().Items(); }
void BlobShadowRenderer::OnActivate() { List().Add(this); }
void BlobShadowRenderer::OnDeactivate() { List().Remove(this); }

}  // namespace engine
