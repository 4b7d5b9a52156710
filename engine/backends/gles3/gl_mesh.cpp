/*
 * Uploads a mesh into its own vertex and index buffers and ties them to a vertex array that also
 * reads per-instance data from a shared buffer. The constructor fixes the per-vertex attributes
 * once, while the instance attributes are only enabled there. BindForInstances must therefore run
 * before a draw, to point them at the wanted range.
 */
#include "engine/backends/gles3/gl_mesh.h"

#include <cstdint>

namespace engine {
namespace {

// A mat4 attribute takes one location per column, so the model matrix fills 2 to 5 and the colour
// follows at 6.
constexpr GLuint kPosition = 0, kNormal = 1, kModel = 2, kColor = 6, kParams = 7;

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

GlMesh::GlMesh(const MeshData& mesh, GLuint instanceBuffer)
    : instanceBuffer_(instanceBuffer), indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // A divisor of 1 advances these attributes once per instance instead of once per vertex.
  for (GLuint location = kModel; location <= kParams; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  // Unbound so that later index buffer bindings do not change this vertex array.
  glBindVertexArray(0);
}

// Zeroing the source's names leaves its destructor nothing to delete, so each GL object is deleted
// once.
GlMesh::GlMesh(GlMesh&& other) noexcept
    : vertexArray_(other.vertexArray_),
      vertexBuffer_(other.vertexBuffer_),
      indexBuffer_(other.indexBuffer_),
      instanceBuffer_(other.instanceBuffer_),
      indexCount_(other.indexCount_) {
  other.vertexArray_ = other.vertexBuffer_ = other.indexBuffer_ = 0;
}

// The instance buffer is shared and not owned, so it is left alone.
GlMesh::~GlMesh() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void GlMesh::BindForInstances(size_t first) const {
  // GLES 3.0 and WebGL 2 have no base-instance draws, so a range of instances is reached by moving
  // the attribute pointers to it.
  glBindVertexArray(vertexArray_);
  // glVertexAttribPointer records whichever buffer is bound here, so this must come first.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // A record is 24 floats, 96 bytes. For first = 3 the base is 288, matrix column 2 starts at 320,
  // the colour at 352 and params at 368.
  const size_t base = first * sizeof(MeshInstanceGpu);
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstanceGpu),
                          Offset(base + offsetof(MeshInstanceGpu, model) + column * 4 * sizeof(float)));
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstanceGpu),
                        Offset(base + offsetof(MeshInstanceGpu, color)));
  glVertexAttribPointer(kParams, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstanceGpu),
                        Offset(base + offsetof(MeshInstanceGpu, params)));
}

}  // namespace engine
