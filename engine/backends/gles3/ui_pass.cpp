/*
 * Turns the UI into one indexed draw. Draw stages four vertices per quad, first for the solid
 * quads and glyphs in frame.ui and then for the prepared vertices, and GrowIndices makes sure the
 * index pattern covers them. Triangles are drawn in staging order, so prepared quads come after
 * the other elements. Create has to succeed before Draw; it uploads the font page and a plain
 * sprite page, which SetSpritePage can replace later.
 */
#include "engine/backends/gles3/ui_pass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_page;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
out float v_page;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_page = a_page;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// The font page holds coverage in its red channel, which scales alpha and leaves the colour alone,
// while a sprite texel multiplies all four channels. The corners of a quad are expected to name
// the same page, so that the interpolated value stays at 0 or 1.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_atlas;
uniform sampler2D u_sprites;
in vec2 v_uv;
in vec4 v_color;
in float v_page;
out vec4 o_color;
void main() {
  if (v_page < 0.5) {
    o_color = vec4(v_color.rgb, v_color.a * texture(u_atlas, v_uv).r);
  } else {
    o_color = v_color * texture(u_sprites, v_uv);
  }
}
)";

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

UiPass::UiPass(const FontAtlas& atlas)
    : atlas_(atlas), vertices_(GL_ARRAY_BUFFER), indices_(GL_ELEMENT_ARRAY_BUFFER) {
  glGenVertexArrays(1, &vertexArray_);
  glGenTextures(1, &texture_);
  glGenTextures(1, &spriteTexture_);
}

UiPass::~UiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteTextures(1, &texture_);
  glDeleteTextures(1, &spriteTexture_);
}

namespace {

// Mipmapped, so that text and sprites drawn at half the reference size (a 540 x 960 window) are
// filtered from a level near their size instead of skipping texels; a few levels only, so that the
// atlases' margins keep neighbours apart.
void SetAtlasFiltering() {
  // Works on the texture bound at the time, after its level 0 has been uploaded, and has to be
  // repeated after each upload because the smaller levels are derived from it. Sampling stops at
  // level 2, a quarter of the full width and height.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void UiPass::SetSpritePage(const PixelImage& pixels) {
  // An empty image leaves the current page in place.
  if (pixels.width <= 0 || pixels.height <= 0) return;
  glBindTexture(GL_TEXTURE_2D, spriteTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.rgba.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  SetAtlasFiltering();
}

bool UiPass::Create(std::string& error) {
  program_ = GlProgram::Build("ui", kVertex, kFragment, error);
  if (!program_) return false;
  projection_ = program_->Uniform("u_projection");
  atlasSampler_ = program_->Uniform("u_atlas");
  spriteSampler_ = program_->Uniform("u_sprites");

  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows of one-byte texels can have any length, while the default alignment of 4 expects padding:
  // a row of 30 texels would be read as 32 bytes and the image would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.Width(), atlas_.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas_.Coverage().data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  SetAtlasFiltering();
  // A single white texel gives the sprite sampler a valid texture and leaves vertex colours
  // unchanged until a real page arrives. It replaces a page set earlier, so SetSpritePage belongs
  // after Create.
  PixelImage white;
  white.width = white.height = 1;
  white.rgba = {255, 255, 255, 255};
  SetSpritePage(white);

  glBindVertexArray(vertexArray_);
  vertices_.Bind();
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, page)));
  // Binding the index buffer while the vertex array is bound records it there, so Draw needs to
  // bind just the array.
  indices_.Bind();
  glBindVertexArray(0);
  return true;
}

// Positions grow upwards while v grows downwards in the atlas, so the min.y corners take the
// bottom v. The corners go round the quad in the order that the index pattern in GrowIndices
// expects.
void UiPass::AddQuad(Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, const Color& c) {
  staging_.push_back({{min.x, min.y}, {uvTopLeft.x, uvBottomRight.y}, {c.r, c.g, c.b, c.a}, 0});
  staging_.push_back({{max.x, min.y}, {uvBottomRight.x, uvBottomRight.y}, {c.r, c.g, c.b, c.a}, 0});
  staging_.push_back({{max.x, max.y}, {uvBottomRight.x, uvTopLeft.y}, {c.r, c.g, c.b, c.a}, 0});
  staging_.push_back({{min.x, max.y}, {uvTopLeft.x, uvTopLeft.y}, {c.r, c.g, c.b, c.a}, 0});
}

void UiPass::GrowIndices(size_t quads) {
  // Every quad uses the same six-index pattern, so the index buffer is only rewritten when it grows.
  if (quads <= indexQuads_) return;
  // Growing to at least double keeps rewrites rare: if 100 quads are covered and 101 are needed,
  // the buffer is built for 200.
  size_t target = std::max(quads, indexQuads_ * 2);
  indexPattern_.clear();
  for (uint32_t q = 0; q < target; ++q) {
    // Quad 2 starts at vertex 8 and gets the indices 8, 9, 10 and 8, 10, 11, two triangles that
    // share a diagonal.
    uint32_t v = q * 4;
    indexPattern_.insert(indexPattern_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  glBindVertexArray(vertexArray_);
  indices_.Upload(indexPattern_.data(), indexPattern_.size() * sizeof(uint32_t));
  indexQuads_ = target;
}

void UiPass::Draw(const RenderFrame& frame, const FramePlan& plan) {
  if (plan.uiQuads == 0) return;
  staging_.clear();
  const Vec2 solid = atlas_.SolidUv();
  for (const UiElement& element : frame.ui) {
    if (const UiQuad* quad = std::get_if<UiQuad>(&element)) {
      // Giving both corners the same texture coordinate keeps the whole quad on the solid texel.
      AddQuad(quad->position, quad->position + quad->size, solid, solid, quad->color);
      continue;
    }
    const TextRun& run = std::get<TextRun>(element);
    TextSpan span{frame.TextOf(run), run.style, run.color};
    TextLayoutOptions options;
    options.size = run.size;
    options.maxWidth = run.boxWidth;
    options.align = run.align;
    // Glyph boxes come back relative to the run, so its position is added to each one below.
    LayoutText(atlas_, {&span, 1}, options, layout_);
    for (const PlacedGlyph& g : layout_.glyphs)
      AddQuad(run.position + g.min, run.position + g.max, g.uvMin, g.uvMax, g.color);
  }
  for (const UiVertex& v : frame.uiVertices)
    staging_.push_back({{v.position.x, v.position.y}, {v.uv.x, v.uv.y}, {v.color.r, v.color.g, v.color.b, v.color.a},
                        v.page == UiPage::Sprites ? 1.0f : 0.0f});
  // The prepared vertices use the same index pattern, so they have to come in fours and in
  // AddQuad's corner order. The division drops an incomplete last group: 42 vertices draw 10
  // quads.
  const size_t quads = staging_.size() / 4;
  GrowIndices(quads);

  program_->Use();
  // Positions are in reference units, so the layout scales with the viewport instead of depending
  // on its pixel size.
  Mat4 projection = Mat4::Orthographic(0, frame.referenceSize.x, 0, frame.referenceSize.y, -1, 1);
  glUniformMatrix4fv(projection_, 1, GL_FALSE, &projection.m[0][0]);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glUniform1i(atlasSampler_, 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, spriteTexture_);
  glUniform1i(spriteSampler_, 1);
  // SetSpritePage binds to whichever unit is active, so unit 0 is selected again before leaving.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  vertices_.Upload(staging_.data(), staging_.size() * sizeof(Vertex));
  // The index buffer may cover more quads than this frame has, so the count comes from the staged
  // quads.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
