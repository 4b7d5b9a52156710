/*
 * Lays out each root canvas, then walks its tree depth first, appending quads to the frame's
 * vertex list. The layout must come first because the walk reads the rectangles it computed. World
 * canvases go through the same walk in their own pixels and are then projected in place to screen
 * reference pixels.
 */
#include "engine/ui/canvas_frame_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

namespace engine {

void CanvasFrameBuilder::Build(World& world, RenderFrame& frame) {
  CanvasLayout::RootCanvases(world, canvases_);
  UiMesh mesh(frame.uiVertices, sprites_, catalogue_, font_);
  for (Canvas* canvas : canvases_) {
    CanvasLayout::Update(*canvas);
    // Marks where this canvas's vertices begin, so that Project leaves those of earlier canvases
    // alone.
    const size_t first = frame.uiVertices.size();
    Emit(mesh, canvas->gameObject(), 1.0f, false, {});
    if (canvas->renderMode == CanvasRenderMode::WorldSpace) Project(*canvas, frame, first, frame.uiVertices);
  }
}

// Alpha and clip are passed by value: a group or mask changes them for its own subtree and not for
// its siblings. An object without a RectTransform draws nothing but still hands both on to its
// children.
void CanvasFrameBuilder::Emit(UiMesh& mesh, GameObject& object, float alpha, bool clipped, Rect clip) {
  if (!object.ActiveSelf()) return;
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha;
  if (alpha <= 0) return;
  const RectTransform* rt = object.GetComponent<RectTransform>();
  if (rt) {
    if (Graphic* graphic = object.GetComponent<Graphic>()) {
      mesh.state = {alpha, clipped, clip, {}, false, {}, graphic->tint};
      // The shadow is populated first so that its quads lie beneath. The state is then rebuilt, or
      // the graphic itself would keep the shadow's offset and colour.
      if (const Shadow* shadow = object.GetComponent<Shadow>()) {
        mesh.state.offset = shadow->distance;
        mesh.state.overrideColor = true;
        mesh.state.color = shadow->effectColor;
        graphic->Populate(mesh, rt->CanvasRect());
        mesh.state = {alpha, clipped, clip, {}, false, {}, graphic->tint};
      }
      graphic->Populate(mesh, rt->CanvasRect());
    }
    if (object.GetComponent<RectMask>()) {
      // The mask's own graphic is already out, so it clips only what is below it. Nested masks
      // narrow the area: 0..100 inside 50..200 leaves 50..100.
      clip = clipped ? clip.Intersection(rt->CanvasRect()) : rt->CanvasRect();
      clipped = true;
      if (clip.IsEmpty()) return;
    }
  }
  for (Transform* child : object.transform().Children()) Emit(mesh, child->gameObject(), alpha, clipped, clip);
}

void CanvasFrameBuilder::Project(const Canvas& canvas, const RenderFrame& frame, size_t firstVertex,
                                 std::vector<UiVertex>& vertices) const {
  // Canvas reference pixels -> world (the canvas object's transform) -> clip space -> screen reference pixels.
  const Mat4 toClip = frame.camera.projection * frame.camera.view * canvas.transform().LocalToWorld();
  // Works on whole quads of four consecutive vertices.
  for (size_t q = firstVertex; q + 3 < vertices.size(); q += 4) {
    bool behind = false;
    for (size_t i = q; i < q + 4; ++i) {
      const Vec4 clipPos = toClip * Vec4{vertices[i].position.x, vertices[i].position.y, 0, 1};
      // At or behind the camera plane the division would mirror the point or throw it far away.
      if (clipPos.w <= 1e-6f) {
        behind = true;
        continue;
      }
      // Maps -1..1 to the reference size: 0.5 on a width of 1080 gives (0.25 + 0.5) * 1080 = 810.
      vertices[i].position = {(clipPos.x / clipPos.w * 0.5f + 0.5f) * frame.referenceSize.x,
                              (clipPos.y / clipPos.w * 0.5f + 0.5f) * frame.referenceSize.y};
    }
    // Such a quad may mix projected and unprojected corners, so all of it is made transparent;
    // removing it would shift the vertices after it.
    if (behind)
      for (size_t i = q; i < q + 4; ++i) vertices[i].color.a = 0;
  }
}

}  // namespace engine
