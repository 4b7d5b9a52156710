/*
 * The activation hooks keep a list of mesh renderers current; Active() exposes it unfiltered by
 * world, so a reader drawing one world must filter it.
 */
#include "engine/scene_render/mesh_renderer.h"

#include "engine/core/context.h"

#include "engine/core/active_list.h"

namespace engine {
namespace {

ActiveList<MeshRenderer>& List() {
  static InContext<ActiveList<MeshRenderer>> list;
  return list();
}

}  // namespace

std::span<MeshRenderer* const> MeshRenderer::Active() { return List().Items(); }
void MeshRenderer::OnActivate() { List().Add(this); }
void MeshRenderer::OnDeactivate() { List().Remove(this); }

}  // namespace engine
