/*
 * Computes the rectangle of every active element below a canvas, from the root down. Update sets
 * the root's rectangle, and Lay then visits each child: it fits the size to content if asked,
 * places the element in its parent, and lets a layout group position the children before they are
 * visited. Groups work by writing anchors, sizes and positions into their children, which Place
 * then treats like authored ones. Sizes are asked for in the other direction, with SizesOf
 * recursing into nested groups. The axis is 0 for x and 1 for y throughout, so 1 - axis is the
 * other one.
 */
#include "engine/ui/canvas_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"

namespace engine {
namespace {

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& AxisRef(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A child's own size along an axis when no group sizes it: its fixed size when its anchors meet,
// otherwise what it had at the last layout.
float OwnSize(const RectTransform& rt, int axis) {
  // When the anchors meet, the span in Place is 0 and sizeDelta alone is the size.
  if (Axis(rt.anchorMin, axis) == Axis(rt.anchorMax, axis)) return Axis(rt.sizeDelta, axis);
  return Axis(rt.LocalRect().Size(), axis);
}

float Padding(const LayoutGroup& g, int axis) {
  return axis == 0 ? g.paddingLeft + g.paddingRight : g.paddingTop + g.paddingBottom;
}

bool ForceExpand(const LayoutGroup& g, int axis) { return axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight; }

// What a group should reckon with for one child. The child must have passed TakesPartInLayout,
// which guarantees the RectTransform read below. Forced expansion raises the flexible share to at
// least 1, so the child joins in sharing out spare room.
LayoutSizes ChildSizes(const LayoutGroup& group, const GameObject& child, int axis, float crossSize) {
  LayoutSizes s;
  if (group.ControlsSize(axis)) {
    s = CanvasLayout::SizesOf(child, axis, crossSize);
  } else {
    const float own = OwnSize(*child.GetComponent<RectTransform>(), axis);
    s = {own, own, 0};
  }
  if (ForceExpand(group, axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

// Along the primary axis the children add up; across it the largest one counts. Three children
// preferring 100, with spacing 10 and padding 5 on both sides, prefer 300 + 20 + 10 = 330. The
// children's flexible shares are not passed up; a LayoutElement on the group can give it one of
// its own.
LayoutSizes GroupSizes(const LayoutGroup& group, int axis, float crossSize) {
  const bool primary = group.PrimaryAxis() == axis;
  const float childCross = crossSize - Padding(group, 1 - axis);
  LayoutSizes total;
  int count = 0;
  for (Transform* t : group.transform().Children()) {
    const GameObject& child = t->gameObject();
    if (!TakesPartInLayout(child)) continue;
    const LayoutSizes s = ChildSizes(group, child, axis, childCross);
    if (primary) {
      total.min += s.min;
      total.preferred += s.preferred;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
    }
    ++count;
  }
  // Spacing lies between children only, so one child or none adds nothing.
  if (primary && count > 1) {
    total.min += group.spacing * static_cast<float>(count - 1);
    total.preferred += group.spacing * static_cast<float>(count - 1);
  }
  total.min += Padding(group, axis);
  total.preferred += Padding(group, axis);
  return total;
}

}  // namespace

// Measuring and arranging both use this test, so they agree on which children count. It also
// guarantees a RectTransform.
bool TakesPartInLayout(const GameObject& object) {
  if (!object.ActiveSelf() || !object.GetComponent<RectTransform>()) return false;
  const LayoutElement* e = object.GetComponent<LayoutElement>();
  return !(e && e->ignoreLayout);
}

// A layout group takes precedence over a graphic on the same object, so a panel with a background
// is measured by its children. The cross size matters for heights: a graphic gets the width it
// must fit in, while for widths it gets 0.
LayoutSizes CanvasLayout::SizesOf(const GameObject& element, int axis, float crossSize) {
  LayoutSizes s;
  if (const LayoutGroup* group = element.GetComponent<LayoutGroup>()) {
    s = GroupSizes(*group, axis, crossSize);
  } else if (const Graphic* graphic = element.GetComponent<Graphic>()) {
    s.preferred = Axis(graphic->PreferredSize(axis == 1 ? crossSize : 0.0f), axis);
  }
  if (const LayoutElement* e = element.GetComponent<LayoutElement>()) {
    // A negative value means not set and keeps the measured size; 0 is a real setting.
    const float mins[2] = {e->minWidth, e->minHeight}, prefs[2] = {e->preferredWidth, e->preferredHeight},
                flexes[2] = {e->flexibleWidth, e->flexibleHeight};
    if (mins[axis] >= 0) s.min = mins[axis];
    if (prefs[axis] >= 0) s.preferred = prefs[axis];
    if (flexes[axis] >= 0) s.flexible = flexes[axis];
  }
  // A minimum of 80 over a preferred 50 gives 80. Arrange relies on preferred never being below
  // min when it shrinks children.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

void CanvasLayout::RootCanvases(const World& world, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Canvas::Active())
    if (&c->world() == &world && c->IsRoot()) out.push_back(c);
  // World canvases come first, whatever their sort order. The comparison is strict, so equal
  // canvases are not swapped and keep the order they became active.
  auto before = [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->renderMode == CanvasRenderMode::WorldSpace, bWorld = b->renderMode == CanvasRenderMode::WorldSpace;
    if (aWorld != bWorld) return aWorld;
    return a->sortOrder < b->sortOrder;
  };
  // An insertion sort: stable, and (unlike std::stable_sort) it needs no buffer, so a frame allocates nothing.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

// Nested canvases are skipped because their root's pass lays them out. Each tree stands alone, so
// the roots need no sorting here.
void CanvasLayout::UpdateAll(const World& world) {
  for (Canvas* c : Canvas::Active())
    if (&c->world() == &world && c->IsRoot()) Update(*c);
}

void CanvasLayout::Update(Canvas& canvas) {
  GameObject& root = canvas.gameObject();
  RectTransform* rt = root.GetComponent<RectTransform>();
  Rect local;
  if (canvas.renderMode == CanvasRenderMode::ScreenSpace) {
    local = {{0, 0}, Canvas::Screen().referenceSize};
  } else {
    // A world canvas without a RectTransform counts as 100 by 100, centred on its object.
    const Vec2 size = rt ? rt->sizeDelta : Vec2{100, 100};
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    // Puts the pivot at the object's origin: a width of 200 with pivot 0.5 spans -100..100. A
    // screen canvas instead has its origin at the bottom left corner.
    local = {{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
  }
  // The root defines canvas space, so its pivot is the origin and its scale 1, whatever its own
  // transform says.
  if (rt) {
    rt->localRect_ = local;
    rt->canvasRect_ = local;
    rt->canvasPivot_ = {};
    rt->canvasScale_ = {1, 1};
    rt->parentSize_ = local.Size();
  }
  // Must precede the loop below, which places children by the anchors and sizes written here.
  if (const LayoutGroup* group = root.GetComponent<LayoutGroup>()) Arrange(*group, local);
  const bool screen = canvas.renderMode == CanvasRenderMode::ScreenSpace;
  for (Transform* child : root.transform().Children()) Lay(child->gameObject(), local, {}, {1, 1}, screen);
}

// Resolves anchors against the parent's rectangle. In a parent spanning 0..1080, anchors 0 and 1
// with sizeDelta -40, pivot 0.5 and no offset give a size of 1040, a pivot at 540 and a local
// rectangle of -520..520.
void CanvasLayout::Place(RectTransform& rt, const Rect& parentLocal, Vec2 parentPivot, Vec2 parentScale) {
  const Vec2 parentSize = parentLocal.Size();
  rt.parentSize_ = parentSize;
  const Vec2 anchorLow{parentLocal.min.x + rt.anchorMin.x * parentSize.x, parentLocal.min.y + rt.anchorMin.y * parentSize.y};
  const Vec2 anchorHigh{parentLocal.min.x + rt.anchorMax.x * parentSize.x, parentLocal.min.y + rt.anchorMax.y * parentSize.y};
  const Vec2 span = anchorHigh - anchorLow;
  // A negative sizeDelta can exceed the span; the size then stops at 0 and does not turn inside
  // out.
  const Vec2 size{std::max(0.0f, span.x + rt.sizeDelta.x), std::max(0.0f, span.y + rt.sizeDelta.y)};
  const Vec2 pivotAt{anchorLow.x + span.x * rt.pivot.x + rt.anchoredPosition.x,
                     anchorLow.y + span.y * rt.pivot.y + rt.anchoredPosition.y};
  Transform& t = rt.transform();
  // Layout owns x and y of the local position and overwrites them on each pass; z is left alone.
  t.localPosition.x = pivotAt.x;
  t.localPosition.y = pivotAt.y;
  rt.localRect_ = {{-rt.pivot.x * size.x, -rt.pivot.y * size.y}, {(1 - rt.pivot.x) * size.x, (1 - rt.pivot.y) * size.y}};
  rt.canvasScale_ = {parentScale.x * t.localScale.x, parentScale.y * t.localScale.y};
  // The pivot is in the parent's units, so the parent's scale applies and not its own: a parent
  // pivot at 100 with scale 2 puts a pivot at 30 on canvas position 160.
  rt.canvasPivot_ = {parentPivot.x + parentScale.x * pivotAt.x, parentPivot.y + parentScale.y * pivotAt.y};
  // A negative scale swaps the corners, so they are sorted again to keep min below max.
  const Vec2 a = rt.LocalToCanvas(rt.localRect_.min), b = rt.LocalToCanvas(rt.localRect_.max);
  rt.canvasRect_ = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void CanvasLayout::Lay(GameObject& object, const Rect& parentLocal, Vec2 parentPivot, Vec2 parentScale, bool underScreen) {
  // An inactive subtree keeps the rectangles of its last layout.
  if (!object.ActiveSelf()) return;
  Rect local;
  Vec2 pivot, scale;
  if (RectTransform* rt = object.GetComponent<RectTransform>()) {
    // The anchors become fractions of the screen, which fits only when the parent is the whole
    // screen; hence just direct children of a screen canvas qualify. A safe area from 60 to 1800
    // on a height of 1920 gives anchors 0.03125 and 0.9375. Authored values are overwritten.
    if (underScreen && object.GetComponent<SafeArea>()) {
      const UiScreen& screen = Canvas::Screen();
      const Vec2 ref = screen.referenceSize;
      rt->anchorMin = {screen.safeArea.min.x / ref.x, screen.safeArea.min.y / ref.y};
      rt->anchorMax = {screen.safeArea.max.x / ref.x, screen.safeArea.max.y / ref.y};
      rt->sizeDelta = {};
      rt->anchoredPosition = {};
    }
    if (const ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>()) {
      // Place sets this again, but until then it would still hold the parent size of the previous
      // layout while sizes are being fitted.
      rt->parentSize_ = parentLocal.Size();
      // Width goes before height, because the height of a graphic or group can depend on the width
      // it has been given.
      for (int axis = 0; axis < 2; ++axis) {
        if (fitter->Fit(axis) == FitMode::Unconstrained) continue;
        const float cross = axis == 1 ? OwnSize(*rt, 0) : 0.0f;
        const LayoutSizes s = SizesOf(object, axis, cross);
        rt->SetSize(axis, fitter->Fit(axis) == FitMode::MinSize ? s.min : s.preferred);
      }
    }
    Place(*rt, parentLocal, parentPivot, parentScale);
    local = rt->localRect_;
    pivot = rt->canvasPivot_;
    scale = rt->canvasScale_;
  } else {
    // An object without a rectangle takes its parent's, moved by its own position.
    const Transform& t = object.transform();
    // The same area seen from the object's own origin: a parent spanning 0..100 and an object at
    // 10 give -10..90. Anchors of children thus still refer to the parent's edges.
    const Vec2 at{t.localPosition.x, t.localPosition.y};
    local = {parentLocal.min - at, parentLocal.max - at};
    pivot = parentPivot + Vec2{parentScale.x * at.x, parentScale.y * at.y};
    scale = {parentScale.x * t.localScale.x, parentScale.y * t.localScale.y};
  }
  if (const LayoutGroup* group = object.GetComponent<LayoutGroup>()) Arrange(*group, local);
  for (Transform* child : object.transform().Children()) Lay(child->gameObject(), local, pivot, scale, false);
}

// Goes over the children three times: to total their wishes, to add up the sizes they really get,
// and to place them. Sizes are computed anew each time, so no per-child storage is needed.
void CanvasLayout::Arrange(const LayoutGroup& group, const Rect& rect) {
  const int p = group.PrimaryAxis(), c = 1 - p;
  const Vec2 size = rect.Size();
  const float available[2] = {size.x - Padding(group, 0), size.y - Padding(group, 1)};

  // First along the primary axis: how much the children want, and what is left to share.
  float sumMin = 0, sumPreferred = 0, sumFlexible = 0;
  int count = 0;
  for (Transform* t : group.transform().Children()) {
    if (!TakesPartInLayout(t->gameObject())) continue;
    const LayoutSizes s = ChildSizes(group, t->gameObject(), p, available[c]);
    sumMin += s.min;
    sumPreferred += s.preferred;
    sumFlexible += s.flexible;
    ++count;
  }
  if (count == 0) return;
  const float spacingTotal = group.spacing * static_cast<float>(count - 1);
  const float room = available[p] - spacingTotal;
  const bool controls = group.ControlsSize(p);
  float used = 0;
  // How far between minimum and preferred the children end up when room is short. With minimums of
  // 100, preferred sizes of 300 and room for 200 it is 0.5, so a child wanting 20 to 60 gets 40.
  // Below the minimums it stays 0 and the children overflow. Equal sums would divide by zero,
  // hence the 1.
  const float shrink = sumPreferred > sumMin ? std::clamp((room - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f) : 1.0f;
  auto primarySize = [&](const LayoutSizes& s) {
    if (!controls) return s.preferred;
    if (room < sumPreferred) return Lerp(s.min, s.preferred, shrink);
    // Spare room is split by flexible share: 100 left over between shares of 1 and 3 gives 25 and
    // 75. With no shares it stays empty and the alignment distributes it.
    return s.preferred + (sumFlexible > 0 ? (room - sumPreferred) * s.flexible / sumFlexible : 0.0f);
  };
  for (Transform* t : group.transform().Children())
    if (TakesPartInLayout(t->gameObject())) used += primarySize(ChildSizes(group, t->gameObject(), p, available[c]));
  used += spacingTotal;
  const float alignP = p == 0 ? HorizontalShare(group.childAlignment) : VerticalShare(group.childAlignment);
  const float alignC = c == 0 ? HorizontalShare(group.childAlignment) : VerticalShare(group.childAlignment);
  // Held at 0 so that children which overflow begin at the padded edge and run over the far end
  // only.
  float cursor = std::max(0.0f, available[p] - used) * alignP;

  for (Transform* t : group.transform().Children()) {
    GameObject& child = t->gameObject();
    if (!TakesPartInLayout(child)) continue;
    RectTransform& rt = *child.GetComponent<RectTransform>();
    // Measured before this child's anchors and size are overwritten below, which OwnSize reads.
    const float along = primarySize(ChildSizes(group, child, p, available[c]));
    float across;
    if (group.ControlsSize(c)) {
      // Uses the size just settled along the primary axis, so in a row the height suits the width
      // the child really gets.
      const LayoutSizes s = CanvasLayout::SizesOf(child, c, along);
      const bool fills = s.flexible > 0 || ForceExpand(group, c);
      // With 200 available, a minimum of 50 and a preferred size of 120, a child gets 120, or 200
      // if it fills. With 30 available it gets 50. The upper bound is raised to the minimum
      // because std::clamp requires ordered bounds.
      across = std::clamp(available[c], s.min, fills ? std::max(available[c], s.min) : std::max(s.preferred, s.min));
    } else {
      across = OwnSize(rt, c);
    }
    const float acrossAt = (available[c] - across) * alignC;
    Vec2 childSize, offset;  // offset from the padded top-left corner, x right, y down
    AxisRef(childSize, p) = along;
    AxisRef(childSize, c) = across;
    AxisRef(offset, p) = cursor;
    AxisRef(offset, c) = acrossAt;
    // Both anchors sit at the parent's top left corner, so sizeDelta is the exact size. On the
    // next layout OwnSize reads that size back, which keeps sizes the group does not control
    // steady from frame to frame.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = childSize;
    // Turns the top-left offset into a pivot position, with y negated because canvas y points up.
    // Top padding 10, height 40 and pivot 0.5 give -30, so the child spans 10 to 50 below the top.
    rt.anchoredPosition = {group.paddingLeft + offset.x + rt.pivot.x * childSize.x,
                           -(group.paddingTop + offset.y + (1 - rt.pivot.y) * childSize.y)};
    cursor += along + group.spacing;
  }
}

}  // namespace engine
