#pragma once
// ===== Automatic layout ==========================================================================
// Components that size and place rectangles for the author, honoured by the canvas layout each frame
// (and on demand, CanvasLayout::UpdateAll):
//   VerticalLayoutGroup / HorizontalLayoutGroup  stack the active children in sibling order inside the
//       padding, `Spacing` apart, gathered at `ChildAlignment`; with ChildControlWidth/Height they also
//       size each child (to its preferred size, shared extra space going to the flexible ones, or to
//       all of them with ChildForceExpand...). Children with a LayoutElement that ignores layout, and
//       inactive ones, are left out.
//   LayoutElement      overrides a child's minimum, preferred and flexible sizes (a negative value
//       keeps the child's own), or takes it out of its group's layout.
//   ContentSizeFitter  sizes its own rectangle to its preferred size (a list's content to its rows, a
//       label to its text) along each axis that says so.
// A fitter under a group that already sizes it along the same axis would chase its own tail: content
// with one is refused when it loads, naming the fitter's axis.
//   {"type": "VerticalLayoutGroup", "Spacing": 12, "PaddingTop": 20, "ChildControlHeight": false}
// =================================================================================================
#include <utility>

#include "engine/core/component.h"
#include "engine/core/field_codecs.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class LayoutGroup : public Component {
 public:
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  // 1 for a vertical group (children stacked along y), 0 for a horizontal one.
  virtual int PrimaryAxis() const = 0;
  bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  int PrimaryAxis() const override { return 1; }
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  int PrimaryAxis() const override { return 0; }
};

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
  static constexpr std::pair<const char*, FitMode> values[] = {{"Unconstrained", FitMode::Unconstrained},
                                                               {"MinSize", FitMode::MinSize},
                                                               {"PreferredSize", FitMode::PreferredSize}};
};

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  FitMode Fit(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
};

}  // namespace engine
