/*
 * Owns one GL buffer whose storage is respecified on each upload and then filled from the start.
 */
#include "engine/backends/gles3/gl_stream_buffer.h"

#include <algorithm>

namespace engine {

GlStreamBuffer::~GlStreamBuffer() {
  if (id_) glDeleteBuffers(1, &id_);
}

GlStreamBuffer::GlStreamBuffer(GLenum target) : target_(target) { glGenBuffers(1, &id_); }

void GlStreamBuffer::Bind() const { glBindBuffer(target_, id_); }

void GlStreamBuffer::Upload(const void* data, size_t bytes) {
  glBindBuffer(target_, id_);
  // At least doubles when it must grow: from 1000 bytes, a request for 1200 gives 2000 and one for
  // 5000 gives 5000.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
