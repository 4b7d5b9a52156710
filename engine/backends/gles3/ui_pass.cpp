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
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_atlas;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = vec4(v_color.rgb, v_color.a * texture(u_atlas, v_uv).r);
}
)";

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

UiPass::UiPass(const FontAtlas& atlas)
    : atlas_(atlas), vertices_(GL_ARRAY_BUFFER), indices_(GL_ELEMENT_ARRAY_BUFFER) {
  glGenVertexArrays(1, &vertexArray_);
  glGenTextures(1, &texture_);
}

UiPass::~UiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteTextures(1, &texture_);
}

bool UiPass::Create(std::string& error) {
  program_ = GlProgram::Build("ui", kVertex, kFragment, error);
  if (!program_) return false;
  projection_ = program_->Uniform("u_projection");
  atlasSampler_ = program_->Uniform("u_atlas");

  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.Width(), atlas_.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas_.Coverage().data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glBindVertexArray(vertexArray_);
  vertices_.Bind();
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  indices_.Bind();
  glBindVertexArray(0);
  return true;
}

void UiPass::AddQuad(Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, const Color& c) {
  staging_.push_back({{min.x, min.y}, {uvTopLeft.x, uvBottomRight.y}, {c.r, c.g, c.b, c.a}});
  staging_.push_back({{max.x, min.y}, {uvBottomRight.x, uvBottomRight.y}, {c.r, c.g, c.b, c.a}});
  staging_.push_back({{max.x, max.y}, {uvBottomRight.x, uvTopLeft.y}, {c.r, c.g, c.b, c.a}});
  staging_.push_back({{min.x, max.y}, {uvTopLeft.x, uvTopLeft.y}, {c.r, c.g, c.b, c.a}});
}

void UiPass::GrowIndices(size_t quads) {
  // Every quad uses the same six-index pattern, so the index buffer is only rewritten when it grows.
  if (quads <= indexQuads_) return;
  size_t target = std::max(quads, indexQuads_ * 2);
  indexPattern_.clear();
  for (uint32_t q = 0; q < target; ++q) {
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
      AddQuad(quad->position, quad->position + quad->size, solid, solid, quad->color);
      continue;
    }
    const TextRun& run = std::get<TextRun>(element);
    TextSpan span{frame.TextOf(run), run.style, run.color};
    TextLayoutOptions options;
    options.size = run.size;
    options.maxWidth = run.boxWidth;
    options.align = run.align;
    LayoutText(atlas_, {&span, 1}, options, layout_);
    for (const PlacedGlyph& g : layout_.glyphs)
      AddQuad(run.position + g.min, run.position + g.max, g.uvMin, g.uvMax, g.color);
  }
  const size_t quads = staging_.size() / 4;
  GrowIndices(quads);

  program_->Use();
  Mat4 projection = Mat4::Orthographic(0, frame.referenceSize.x, 0, frame.referenceSize.y, -1, 1);
  glUniformMatrix4fv(projection_, 1, GL_FALSE, &projection.m[0][0]);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glUniform1i(atlasSampler_, 0);
  glBindVertexArray(vertexArray_);
  vertices_.Upload(staging_.data(), staging_.size() * sizeof(Vertex));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
