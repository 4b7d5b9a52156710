#pragma once
// ===== Canvases ==================================================================================
// The root of a tree of UI elements. A screen canvas covers the whole reference screen (1080x1920
// portrait unless the run says otherwise), in reference pixels from the bottom left, the same space
// touches come in; canvases draw and take touches in ascending `SortOrder`, equal orders in the order
// they became active. A world canvas is a rectangle of its own RectTransform's size placed in the world
// by its object's transform (whose scale turns reference pixels into metres), drawn under the screen
// canvases and taking no touches.
//
//   {"name": "Canvas", "components": [{"type": "Canvas", "SortOrder": 10}], "children": [...]}
//
// A canvas inside another canvas is part of its parent's tree. The screen's size and safe area are set
// once for the run where the game is assembled (SetScreen).
//
// Owns: the render mode and the sort order. Main thread only.
// =================================================================================================
#include <span>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/field_codecs.h"
#include "engine/ui/rect.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

template <>
struct EnumNames<CanvasRenderMode> {
  static constexpr std::pair<const char*, CanvasRenderMode> values[] = {{"ScreenSpace", CanvasRenderMode::ScreenSpace},
                                                                        {"WorldSpace", CanvasRenderMode::WorldSpace}};
};

// What the screen canvases span, and the part of it no notch or rounded corner covers.
struct UiScreen {
  Vec2 referenceSize{1080, 1920};
  Rect safeArea{{0, 0}, {1080, 1920}};  // reference pixels
};

class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
  int sortOrder = 0;

  // Whether no canvas above it in the hierarchy takes it in.
  bool IsRoot() const;

  // Active canvases, in the order they became active (any world's; callers pick their own).
  static std::span<Canvas* const> Active();

  static void SetScreen(const UiScreen& screen);
  static const UiScreen& Screen();

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
