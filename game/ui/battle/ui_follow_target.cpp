#include "game/ui/battle/ui_follow_target.h"

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/vell_camera.h"

namespace game {

void UiFollowTarget::OnUpdate() {
  engine::GameObject* followed = target.Get();
  engine::RectTransform* r = rect.Get();
  engine::Camera* camera = VellCamera::main();
  if (!followed || !r || !camera) return;
  const engine::Vec2 screen = engine::Canvas::Screen().referenceSize;
  const engine::Vec3 seen = camera->WorldToScreenPoint(followed->transform().Position(), screen);
  // From where the last layout put the pivot, in the rectangle's own units; the layout that follows
  // this frame's step draws it there.
  const engine::Vec2 pivot = r->LocalToCanvas({0, 0});
  const engine::Vec2 scale = r->CanvasScale();
  r->anchoredPosition.x += (seen.x - pivot.x) / scale.x;
  r->anchoredPosition.y += (seen.y - pivot.y) / scale.y;
}

}  // namespace game
