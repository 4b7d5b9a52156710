/*
 * Keeps the list of active WorldSpaceImages that Active() hands out.
 */
#include "engine/scene_render/world_space_image.h"

#include "engine/core/context.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/active_list.h"

namespace engine {
namespace {

ActiveList<WorldSpaceImage>& List() {
  static InContext<ActiveList<WorldSpaceImage>> list;
  return list();
}

}  // namespace

std::span<WorldSpaceImage* const> WorldSpaceImage::Active() { return List().Items(); }

void WorldSpaceImage::OnCreate() {
  image_ = gameObject().GetComponent<Image>();
  // A missing Image is only logged: the component still joins the list when activated, so code
  // walking Active() must allow for a null image().
  if (!image_) LogError("{}: WorldSpaceImage: no Image on the same object; nothing will show", gameObject().Path());
}

void WorldSpaceImage::OnActivate() { List().Add(this); }
void WorldSpaceImage::OnDeactivate() { List().Remove(this); }

}  // namespace engine
