#pragma once
// A GL buffer refilled from the CPU every frame. Each upload orphans the previous contents, so the
// driver never stalls waiting for last frame's draws; the storage only grows.
#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

class GlStreamBuffer {
 public:
  // Needs a current GL context.
  explicit GlStreamBuffer(GLenum target);
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;
  ~GlStreamBuffer();

  // Leaves the buffer bound to its target.
  void Upload(const void* data, size_t bytes);
  void Bind() const;
  GLuint Id() const { return id_; }

 private:
  GLenum target_;
  GLuint id_ = 0;
  size_t capacity_ = 0;
};

}  // namespace engine
