#pragma once
// One frame's worth of things to draw, as plain data (see renderer.h for who fills and who reads it).
// Clear() empties every array but keeps its capacity, so a frame refilled each tick stops allocating
// once it has seen its largest frame.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh_data.h"

namespace engine {

// A rectangle of framebuffer pixels, origin at the bottom left (as GL counts them).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

struct FrameCamera {
  Mat4 view;        // world -> view
  Mat4 projection;  // view -> clip
  // Where the camera's image goes in the framebuffer. The UI maps the reference size onto it too.
  PixelRect viewport;
};

enum class ShadowMode : uint8_t { None, Soft };

struct DirectionalLight {
  Vec3 direction = Vec3{0.5f, -1.0f, 0.3f}.Normalized();  // the way the light travels; unit length
  Color color{1.0f, 0.97f, 0.9f, 1.0f};
  float intensity = 0.8f;
  Color ambient{0.42f, 0.44f, 0.5f, 1.0f};  // added to every lit surface, shadowed or not
  ShadowMode shadows = ShadowMode::Soft;
  float shadowDistance = 60.0f;  // metres from the camera that shadows reach
  float shadowStrength = 1.0f;   // 0..1: share of the direct light a shadow takes away
};

struct MeshInstance {
  MeshId mesh;
  Mat4 world;  // mesh space -> world; translation, rotation and scale only (no shear)
  // Alpha below 1 draws the instance blended, after every opaque one; such instances cast no shadow.
  Color color;
  bool castsShadow = true;
  bool receivesShadow = true;
};

// A soft dark disc lying on the ground under a figure, for when real shadows are off or too costly.
struct BlobShadow {
  Vec3 position;         // on the ground, metres
  float radius = 0.5f;   // metres
  float alpha = 0.5f;    // darkness at the centre, 0..1
};

// A round, soft-edged sprite that always faces the camera: one particle.
struct Billboard {
  Vec3 position;
  float size = 0.2f;  // diameter, metres
  Color color;
};

// A ribbon through points of RenderFrame::linePoints, turned to face the camera.
struct LineStrip {
  uint32_t firstPoint = 0;
  uint32_t pointCount = 0;
  float width = 0.1f;  // metres
  Color color;
};

// A camera-facing rectangle in the world, filled from its left edge: life bars, alert markers.
struct WorldQuad {
  Vec3 position;  // centre, metres
  Vec2 size{1.0f, 0.15f};  // metres
  float fill = 1.0f;  // 0..1 of the width drawn in fillColor; the rest in backColor
  Color fillColor;
  Color backColor{0, 0, 0, 0.6f};
};

struct UiQuad {
  Vec2 position;  // bottom-left corner, reference pixels
  Vec2 size;      // reference pixels
  Color color;
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class FontStyle : uint8_t { Regular, Bold };
inline constexpr int kFontStyleCount = 2;

struct TextRun {
  // Top-left corner of the text box, reference pixels. With boxWidth 0 the text does not wrap and is
  // aligned on position.x (left edge, centre or right edge).
  Vec2 position;
  float size = 48.0f;     // font pixel height, reference pixels
  float boxWidth = 0.0f;  // reference pixels; lines wrap at word boundaries to fit it
  TextAlign align = TextAlign::Left;
  FontStyle style = FontStyle::Regular;
  Color color;
  // Where the UTF-8 text sits in RenderFrame::text; AddText fills these.
  uint32_t textOffset = 0;
  uint32_t textLength = 0;
};

using UiElement = std::variant<UiQuad, TextRun>;

// Which atlas a UI vertex samples: the font's coverage (drawn in the vertex colour) or the sprites'
// colours (multiplied by it). Both are bound at once, so a whole canvas stays one draw.
enum class UiPage : uint8_t { Font, Sprites };

// One corner of a prepared UI quad; four make a quad, drawn as the triangles 0-1-2 and 0-2-3.
struct UiVertex {
  Vec2 position;  // reference pixels
  Vec2 uv;        // into the page's atlas, v down
  Color color;
  UiPage page = UiPage::Font;
};

struct RenderFrame {
  // The whole framebuffer in pixels; everything outside camera.viewport is cleared to black bars.
  int framebufferWidth = 0;
  int framebufferHeight = 0;
  Vec2 referenceSize{1080.0f, 1920.0f};  // what the UI's reference pixels span across the viewport
  Color clearColor{0.45f, 0.62f, 0.85f, 1.0f};
  FrameCamera camera;
  DirectionalLight light;

  std::vector<MeshInstance> meshes;
  std::vector<BlobShadow> blobShadows;
  std::vector<Billboard> billboards;
  std::vector<Vec3> linePoints;
  std::vector<LineStrip> lines;
  std::vector<WorldQuad> worldQuads;
  std::vector<UiElement> ui;  // drawn in order, later over earlier
  std::string text;           // the characters of every TextRun
  // Canvas quads laid out beforehand (engine/ui), four vertices each, drawn after `ui` in order.
  std::vector<UiVertex> uiVertices;

  void Clear();
  void AddLine(std::span<const Vec3> points, float width, Color color);
  void AddText(std::string_view characters, TextRun run);
  std::string_view TextOf(const TextRun& run) const;
};

}  // namespace engine
