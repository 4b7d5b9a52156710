#pragma once
// A linked GLSL ES 3.00 program. Attribute locations are fixed in the shaders' own layout qualifiers.
#include <GLES3/gl3.h>

#include <optional>
#include <string>

namespace engine {

class GlProgram {
 public:
  // Compiles and links; on failure returns nothing and puts the driver's log, under `name`, in `error`.
  static std::optional<GlProgram> Build(const char* name, const char* vertexSource, const char* fragmentSource,
                                        std::string& error);
  GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_ = 0;
};

}  // namespace engine
