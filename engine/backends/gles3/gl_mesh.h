#pragma once
// A mesh uploaded to the GPU, with a vertex array that also reads per-instance data (see mesh_pass.h)
// from the instance buffer; which instances a draw reads is chosen by PointInstancesAt.
#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/mesh_data.h"

namespace engine {

// The per-instance record of mesh draws, as the vertex shader reads it (locations 2 to 7).
struct MeshInstanceGpu {
  float model[16];   // column-major world matrix
  float color[4];
  float params[4];   // x: 1 when the instance receives shadows
};

class GlMesh {
 public:
  GlMesh(const MeshData& mesh, GLuint instanceBuffer);
  GlMesh(GlMesh&& other) noexcept;
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  GlMesh& operator=(GlMesh&&) = delete;
  ~GlMesh();

  // Binds the vertex array with its instance attributes starting at instance `first`.
  void BindForInstances(size_t first) const;
  GLsizei IndexCount() const { return indexCount_; }

 private:
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace engine
