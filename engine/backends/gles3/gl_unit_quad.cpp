/*
 * Owns the corner and index buffers of a unit square and attaches them to other objects' vertex
 * arrays.
 */
#include "engine/backends/gles3/gl_unit_quad.h"

#include <cstdint>

namespace engine {

GlUnitQuad::GlUnitQuad() {
  const float corners[] = {0, 0, 1, 0, 1, 1, 0, 1};
  // Both triangles share the diagonal from (0,0) to (1,1) and wind counter-clockwise.
  const uint16_t order[] = {0, 1, 2, 0, 2, 3};
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(order), order, GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

GlUnitQuad::~GlUnitQuad() {
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void GlUnitQuad::AttachTo(GLuint cornerLocation) const {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glEnableVertexAttribArray(cornerLocation);
  glVertexAttribPointer(cornerLocation, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  // The bound vertex array remembers this index binding, so it must stay bound until here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

}  // namespace engine
