#pragma once
// The screen-space layer: UI quads, text and the canvases' prepared quads, in frame order, as one
// stream of textured quads over two pages bound together: the font atlas (plain quads sample its
// solid texel) and the sprite atlas. Each vertex says which page it reads, so the whole UI is one draw
// with its order kept.
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/gles3/gl_program.h"
#include "engine/backends/gles3/gl_stream_buffer.h"
#include "engine/render/font_atlas.h"
#include "engine/render/frame_plan.h"
#include "engine/render/image.h"
#include "engine/render/render_frame.h"
#include "engine/render/text_layout.h"

namespace engine {

class UiPass {
 public:
  // Needs a current GL context. The atlas must outlive the pass.
  explicit UiPass(const FontAtlas& atlas);
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();

  bool Create(std::string& error);
  void SetSpritePage(const PixelImage& pixels);
  void Draw(const RenderFrame& frame, const FramePlan& plan);

 private:
  struct Vertex {
    float position[2];  // reference pixels
    float uv[2];
    float color[4];
    float page;  // 0 font, 1 sprites
  };
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, const Color& color);
  void GrowIndices(size_t quads);

  const FontAtlas& atlas_;
  std::optional<GlProgram> program_;
  GLint projection_ = -1, atlasSampler_ = -1, spriteSampler_ = -1;
  GLuint texture_ = 0, spriteTexture_ = 0, vertexArray_ = 0;
  GlStreamBuffer vertices_, indices_;
  std::vector<Vertex> staging_;
  std::vector<uint32_t> indexPattern_;
  size_t indexQuads_ = 0;  // quads the uploaded index buffer covers
  TextLayout layout_;
};

}  // namespace engine
