#pragma once
// ===== Canvases to frame =========================================================================
// Each frame, lays out a world's canvases and turns them into the frame's prepared UI quads
// (RenderFrame::uiVertices): world canvases first (projected through the frame's camera, which the
// scene's frame builder has set), then screen canvases in sort order, each tree in draw order (parents
// under children, siblings in order). Canvas groups multiply alpha down their tree (a group at 0 hides
// it); masks clip on the CPU; a Shadow draws its graphic once more beneath. Every sprite, glyph and
// fill reads one of the two atlas pages, so all canvases together are one draw call.
//
// Owns: scratch lists that stop growing once they have seen the largest frame; an unchanged canvas
// allocates nothing. May call: engine/core, engine/render (data), engine/ui. Must not: draw, or touch
// a renderer. Main thread only.
// =================================================================================================
#include <vector>

#include "engine/core/world.h"
#include "engine/render/font_atlas.h"
#include "engine/render/render_frame.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class SpriteCatalogue;

class CanvasFrameBuilder {
 public:
  // Each may be null: without atlases quads still come out (sampling white), which is all a headless
  // run needs. Those given must outlive the builder.
  CanvasFrameBuilder(const SpriteAtlas* sprites, const SpriteCatalogue* catalogue, const FontAtlas* font)
      : sprites_(sprites), catalogue_(catalogue), font_(font) {}

  // Appends the world's canvases to `frame` (after whatever it holds).
  void Build(World& world, RenderFrame& frame);

 private:
  void Emit(UiMesh& mesh, GameObject& object, float alpha, bool clipped, Rect clip);
  void Project(const Canvas& canvas, const RenderFrame& frame, size_t firstVertex, std::vector<UiVertex>& vertices) const;

  const SpriteAtlas* sprites_;
  const SpriteCatalogue* catalogue_;
  const FontAtlas* font_;
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
