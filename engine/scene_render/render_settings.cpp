/*
 * Keeps active settings in a list through the activation hooks; its order matters, because the
 * frame builder applies only the first entry belonging to its world.
 */
#include "engine/scene_render/render_settings.h"

#include "engine/core/context.h"

#include "engine/core/active_list.h"

namespace engine {
namespace {
ActiveList<RenderSettings>& List() {
  static InContext<ActiveList<RenderSettings>> list;
  return list();
}
}  // namespace

std::span<RenderSettings* const> RenderSettings::Active() { return List().Items(); }
void RenderSettings::OnActivate() { List().Add(this); }
void RenderSettings::OnDeactivate() { List().Remove(this); }

}  // namespace engine
