#pragma once
// The square (0,0)-(1,1) as two triangles, shared by every pass that draws one quad per instance.
#include <GLES3/gl3.h>

namespace engine {

class GlUnitQuad {
 public:
  // Needs a current GL context.
  GlUnitQuad();
  GlUnitQuad(const GlUnitQuad&) = delete;
  GlUnitQuad& operator=(const GlUnitQuad&) = delete;
  ~GlUnitQuad();

  // With a vertex array bound: feeds the corner to `cornerLocation` and binds the quad's indices to it.
  void AttachTo(GLuint cornerLocation) const;
  static constexpr GLsizei kIndexCount = 6;

 private:
  GLuint vertices_ = 0, indices_ = 0;
};

}  // namespace engine
