/*
 * Draws one instanced quad per record. Create builds the program and stores the attribute layout
 * in a vertex array; Draw then uploads the packed records and issues a single draw for them.
 * Create has to succeed before Program or Draw is used, since both rely on what it stores.
 */
#include "engine/backends/gles3/instanced_quad_pass.h"

#include <cstdint>

namespace engine {

InstancedQuadPass::InstancedQuadPass() : instances_(GL_ARRAY_BUFFER) { glGenVertexArrays(1, &vertexArray_); }

InstancedQuadPass::~InstancedQuadPass() { glDeleteVertexArrays(1, &vertexArray_); }

bool InstancedQuadPass::Create(const char* name, const char* vertexSource, const char* fragmentSource,
                               const GlUnitQuad& quad, std::span<const InstanceAttribute> attributes, size_t stride,
                               std::string& error) {
  program_ = GlProgram::Build(name, vertexSource, fragmentSource, error);
  if (!program_) return false;
  stride_ = stride;
  glBindVertexArray(vertexArray_);
  quad.AttachTo(0);
  instances_.Bind();
  for (const InstanceAttribute& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(a.offset)));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex, so the
    // corners of a quad share one record.
    glVertexAttribDivisor(a.location, 1);
  }
  glBindVertexArray(0);
  return true;
}

void InstancedQuadPass::Draw(const void* records, size_t count) {
  if (count == 0) return;
  instances_.Upload(records, count * stride_);
  glBindVertexArray(vertexArray_);
  glDrawElementsInstanced(GL_TRIANGLES, GlUnitQuad::kIndexCount, GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(count));
}

}  // namespace engine
