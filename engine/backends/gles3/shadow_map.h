#pragma once
// The directional light's depth map: a square depth texture read with hardware comparison, so each
// bilinear tap already blends four texels and a 3x3 kernel of taps gives soft edges.
#include <GLES3/gl3.h>

#include <string>

namespace engine {

class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  // Needs a current GL context; false with the reason in `error` when the driver refuses.
  bool Create(int size, std::string& error);
  // Binds the map as the render target, with its viewport, cleared to the far plane.
  void BeginRendering() const;
  GLuint Texture() const { return texture_; }
  int Size() const { return size_; }

 private:
  GLuint texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
};

}  // namespace engine
