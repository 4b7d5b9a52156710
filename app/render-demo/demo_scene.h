#pragma once
// The render demo's battlefield, built from primitives: a ground, a castle of boxes, towers and roofs,
// a row of guards before its wall, a crowd of invaders walking towards it, a fire burst, a lightning
// line, life bars and a line of UI text. It only fills RenderFrames, so any renderer can show it and
// tests can reason about where things are.
//
// Layout in metres: the castle stands around the origin's -z side, the field stretches towards +z,
// and the camera looks over the castle down the field, so the castle is at the bottom of the portrait
// screen and invaders come from the top.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/procedural_meshes.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"

namespace render_demo {

using engine::Color;
using engine::Vec3;

// Colours the screenshot tests look for.
namespace palette {
inline constexpr Color kGround{0.36f, 0.56f, 0.24f, 1};
inline constexpr Color kStone{0.64f, 0.62f, 0.58f, 1};
inline constexpr Color kRoof{0.30f, 0.32f, 0.40f, 1};
inline constexpr Color kGuard{0.16f, 0.30f, 0.86f, 1};
inline constexpr Color kSoldier{0.80f, 0.14f, 0.10f, 1};
inline constexpr Color kGiant{0.58f, 0.08f, 0.06f, 1};
inline constexpr Color kSkin{0.90f, 0.74f, 0.58f, 1};
inline constexpr Color kSteel{0.72f, 0.74f, 0.80f, 1};
inline constexpr Color kWood{0.45f, 0.30f, 0.16f, 1};
inline constexpr Color kSky{0.55f, 0.72f, 0.90f, 1};
inline constexpr Color kText{1, 1, 1, 1};
}  // namespace palette

namespace layout {
inline constexpr Vec3 kKeepCentre{0, 3, -7};
inline constexpr Vec3 kKeepSize{5, 6, 4};
inline constexpr float kWallZ = -3.5f;
inline constexpr int kGuardCount = 7;
inline constexpr float kGuardZ = -0.5f;
inline constexpr float kGuardSpacing = 2.0f;
inline constexpr float kGuardTorsoHeight = 0.8f;
inline constexpr float kFieldNear = 5.0f, kFieldFar = 50.0f, kFieldHalfWidth = 11.0f;
inline const Vec3 kSunDirection = Vec3{0.55f, -0.7f, 0.45f}.Normalized();
Vec3 GuardPosition(int index);  // feet on the ground
}  // namespace layout

engine::PerspectiveCamera DemoCamera();

struct DemoSceneSettings {
  int invaders = 500;
  bool shadows = true;
  uint64_t seed = 7;
};

class DemoScene {
 public:
  // Creates the primitive meshes in `renderer`.
  DemoScene(engine::Renderer& renderer, const DemoSceneSettings& settings);

  // Advances the animation by `seconds` of game time.
  void Step(float seconds);
  // Replaces `frame`'s contents with the scene as it stands. The UI shows `lastFrame`'s cost, and that
  // the animation is paused when it is.
  void Fill(engine::RenderFrame& frame, engine::PixelRect viewport, int framebufferWidth, int framebufferHeight,
            const engine::RenderStats& lastFrame, bool paused) const;

 private:
  struct Part {
    engine::PrimitiveShape shape;
    Vec3 offset;  // from the figure's feet, metres
    Vec3 scale;
    Color color;
  };
  struct Invader {
    Vec3 position;
    float phase;
    int kind;
  };
  struct Particle {
    Vec3 velocity;
    float size;
  };
  engine::MeshId Mesh(engine::PrimitiveShape shape) const { return meshes_[static_cast<size_t>(shape)]; }
  void AddFigure(engine::RenderFrame& frame, const std::vector<Part>& parts, const engine::Mat4& root) const;
  void AddCastle(engine::RenderFrame& frame) const;
  void AddGuards(engine::RenderFrame& frame) const;
  void AddInvaders(engine::RenderFrame& frame) const;
  void AddEffects(engine::RenderFrame& frame) const;
  void AddUi(engine::RenderFrame& frame, const engine::RenderStats& lastFrame, bool paused) const;

  DemoSceneSettings settings_;
  std::string title_;
  std::vector<engine::MeshId> meshes_;
  std::vector<Part> guard_;
  std::vector<std::vector<Part>> invaderKinds_;
  std::vector<Invader> invaders_;
  std::vector<Particle> particles_;
  std::vector<Vec3> lightning_;
  engine::Random random_;
  float time_ = 0;
};

}  // namespace render_demo
