/*
 * Compiles a vertex and a fragment shader, links them and wraps the result in an object that owns
 * the GL program. A failure at any stage deletes what was made so far and leaves the driver's log
 * in error. Ownership moves with the object, and an id of 0 means it holds nothing.
 */
#include "engine/backends/gles3/gl_program.h"

#include <vector>

namespace engine {
namespace {

// The length GL reports includes the terminating zero. At least one zero byte is allocated, so an
// empty log still reads as an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
  else glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

// Returns 0 on failure, which GL does not use as a shader name.
GLuint Compile(GLenum stage, const char* source, const char* name, std::string& error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
            " shader does not compile: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::optional<GlProgram> GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                                          std::string& error) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name, error);
  if (!vertex) return std::nullopt;
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return std::nullopt;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here; GL frees it when the program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = std::string(name) + " program does not link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return std::nullopt;
  }
  return GlProgram(program);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  // Without this test a self-move would delete the program it is meant to keep.
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

}  // namespace engine
