#pragma once
// ===== Rendering =================================================================================
// The engine's drawing "server". Each frame the caller fills a RenderFrame (render_frame.h): plain data
// describing the camera, the light, mesh instances and the effects and UI drawn over them, and hands
// it to a Renderer. The renderer owns the meshes it was given (CreateMesh) and whatever device state it
// needs; the frame owns nothing but its own arrays, which are cleared and refilled without allocating
// once they have grown to a frame's size.
//
// Every renderer turns a frame into draws through the same plan (frame_plan.h): instances are grouped
// by mesh, so the number of draw calls depends on how many kinds of mesh are in view, never on how many
// objects use them. The null renderer executes nothing and only counts; a device renderer
// (engine/backends/gles3) draws the same plan, so both report the same RenderStats for a frame.
//
// Headless helpers live beside the interface so that game code, tests and the simulator can use them
// without a device: camera maths (camera.h), procedural meshes (procedural_meshes.h), the shadow
// projection (shadow_fit.h), the font atlas and text layout (font_atlas.h, text_layout.h) and images
// (image.h).
//
// Units: world positions and sizes in metres; UI positions and sizes in reference pixels (1080x1920
// portrait unless the frame says otherwise), origin at the bottom left, y up; viewports in framebuffer
// pixels.
//
// May call: engine/math and the C++ library; stb_truetype and stb_image_write for fonts and images.
// Must not: include GL, SDL or any window or device header; know of scene objects or of the game.
// Main thread only.
// =================================================================================================
#include <cstdint>

#include "engine/render/image.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_frame.h"

namespace engine {

// What a renderer did for the frames since BeginFrame.
struct RenderStats {
  int drawCalls = 0;
  int64_t triangles = 0;
  int meshInstances = 0;  // mesh instances drawn in the main pass
  // Items left out because they were malformed: a mesh id this renderer never created, a line strip
  // whose points lie outside the frame's point array. A correct caller always sees 0.
  int rejectedItems = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Takes a copy of the mesh; the id stays valid as long as the renderer lives.
  virtual MeshId CreateMesh(const MeshData& mesh) = 0;
  // Takes a copy of the sprite page the UI's UiPage::Sprites vertices sample (sprite_atlas.h); until
  // one is given that page reads as opaque white.
  virtual void SetSpritePage(const PixelImage& pixels) = 0;
  // Starts a frame and clears the stats.
  virtual void BeginFrame() = 0;
  // Draws (or counts) one frame; one Submit per BeginFrame. The frame is read during the call only.
  virtual void Submit(const RenderFrame& frame) = 0;
  virtual const RenderStats& Stats() const = 0;
};

}  // namespace engine
