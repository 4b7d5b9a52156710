/*
 * Describes the UI components to the type registry so that content can name their fields, then
 * adds the animatable properties to the global animated-property registry. Loading writes
 * registered members directly, through a codec where the value has a restricted form, while
 * operations and some animated writes go through the component's own setters. Each base is
 * registered ahead of the types that name it with Base. The helpers above the registration supply
 * what plain member pointers cannot: a range check on points, a check across parent and child, and
 * a sprite name turned into a curve value.
 */
#include "engine/ui/register.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/animated_property.h"
#include "engine/core/bounded_field.h"
#include "engine/core/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_filter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/shadow.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_rect_occlusion.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"

namespace engine {
namespace {

// A point given as shares of a rectangle: both coordinates from 0 to 1.
struct UnitSquareCodec final : FieldTraits<Vec2> {
  // The base codec parses and stores the point first, and the range is then checked on the stored
  // value. A rejected point has therefore already been written to the field when the error is
  // thrown.
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override {
    FieldTraits<Vec2>::Load(value, field, ctx);
    const Vec2 v = *static_cast<const Vec2*>(field);
    // Written as a negated "in range" test so that NaN, which fails every comparison, is rejected
    // too. [0.5, 1] passes because both ends are included; [0, 1.2] throws.
    if (!(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1))
      throw FieldError("expected [x, y] with each from 0 to 1 (a share of the rectangle)");
  }
};

// Fills in the builder of the shared base. The vertical and horizontal groups add no fields of
// their own and reach these through Base<LayoutGroup>.
void RegisterLayoutGroup(TypeBuilder<LayoutGroup> b) {
  using G = LayoutGroup;
  b.Field("PaddingLeft", &G::paddingLeft)
      .Field("PaddingRight", &G::paddingRight)
      .Field("PaddingTop", &G::paddingTop)
      .Field("PaddingBottom", &G::paddingBottom)
      .Field("Spacing", &G::spacing)
      .Field("ChildAlignment", &G::childAlignment)
      .Field("ChildControlWidth", &G::childControlWidth)
      .Field("ChildControlHeight", &G::childControlHeight)
      .Field("ChildForceExpandWidth", &G::childForceExpandWidth)
      .Field("ChildForceExpandHeight", &G::childForceExpandHeight);
}

// A fitter sizing an axis that its parent's layout group sizes too: each would undo the other.
std::optional<TypeInfo::Fault> LayoutCycle(const ContentSizeFitter& fitter) {
  const Transform* parent = fitter.transform().Parent();
  // An object without a parent, or whose parent has no layout group, cannot be in a cycle.
  const LayoutGroup* group = parent ? parent->gameObject().GetComponent<LayoutGroup>() : nullptr;
  if (!group) return std::nullopt;
  // A child that opts out with ignoreLayout is exempt, so it may sit under a size-controlling
  // group and still fit itself.
  if (const LayoutElement* e = fitter.gameObject().GetComponent<LayoutElement>(); e && e->ignoreLayout) return std::nullopt;
  // Axis 0 is width and axis 1 is height. Only the first clash is reported: with both axes fitted
  // under a group controlling both, the fault names HorizontalFit, and VerticalFit shows up once
  // that is cured. A fitter on the axis the group leaves alone is accepted.
  for (int axis = 0; axis < 2; ++axis)
    if (fitter.Fit(axis) != FitMode::Unconstrained && group->ControlsSize(axis))
      return TypeInfo::Fault{axis == 0 ? "HorizontalFit" : "VerticalFit",
                             fmt::format("a layout cycle: the layout group of \"{}\" already sizes this child's {} ({} is on)",
                                         parent->gameObject().name, axis == 0 ? "width" : "height",
                                         axis == 0 ? "ChildControlWidth" : "ChildControlHeight")};
  return std::nullopt;
}

// An image's sprite, keyed by name in a controller; the curve carries the sprite's place in the
// catalogue the content was checked against.
AnimatedProperty ImageSpriteProperty() {
  // Built by hand because a sprite is a name, not a number: curves carry its index in the
  // catalogue as a float, and the three functions below must agree on that encoding.
  AnimatedProperty p;
  p.name = "Image.sprite";
  // Yields null when the object has no Image. The read and write functions cast their Object
  // straight to Image, so they may only be given what this returned.
  p.find = [](GameObject& object) -> Object* { return object.GetComponent<Image>(); };
  p.valueOfName = [](std::string_view name) -> std::optional<float> {
    const SpriteCatalogue* catalogue = SpriteCatalogue::Current();
    const SpriteInfo* sprite = catalogue ? catalogue->Find(name) : nullptr;
    if (!sprite) return std::nullopt;
    // The index is the distance from the start of the catalogue's array, so Find has to return an
    // element of that same array. The fourth sprite becomes 3.0.
    return static_cast<float>(sprite - catalogue->Sprites().data());
  };
  p.read = [](Object& o, float* v) {
    const SpriteCatalogue* catalogue = SpriteCatalogue::Current();
    const SpriteInfo* sprite = catalogue ? catalogue->Find(static_cast<Image&>(o).sprite) : nullptr;
    // -1 stands for "no such sprite" or no catalogue. The write function ignores negative indices,
    // so writing this value back leaves the image as it is.
    v[0] = sprite ? static_cast<float>(sprite - catalogue->Sprites().data()) : -1.0f;
  };
  p.write = [](Object& o, const float* v) {
    const SpriteCatalogue* catalogue = SpriteCatalogue::Current();
    // Rounded to the nearest index, since a curve value need not be whole: 2.6 selects index 3.
    const long index = std::lround(v[0]);
    // With 10 sprites, 0 to 9 are accepted; -1, 10 or a missing catalogue leave the current sprite
    // in place.
    if (!catalogue || index < 0 || index >= static_cast<long>(catalogue->Sprites().size())) return;
    Image& image = static_cast<Image&>(o);
    // Compared first: a sprite held still is written every frame and must not copy its name each time.
    if (const std::string& name = catalogue->Sprites()[static_cast<size_t>(index)].name; image.sprite != name) image.sprite = name;
  };
  return p;
}

}  // namespace

void RegisterUiTypes(TypeRegistry& registry) {
  // The codecs are handed over by address, so they are static: they outlive this call and one
  // instance serves every field that uses it.
  static const BoundedFloatCodec unitInterval(FloatLimit{0, true}, FloatLimit{1, true});
  static const BoundedFloatCodec nonNegative(FloatLimit{0, true}, std::nullopt);
  static const UnitSquareCodec unitSquare;
  static const SpriteNameCodec spriteName;
  static const TextKeyCodec textKey;
  // Only the anchors and the pivot are shares of a rectangle. Position and size delta are pixels
  // and may be negative or large, so they take no range codec.
  registry.Component<RectTransform>("RectTransform")
      .Field("AnchorMin", &RectTransform::anchorMin, {.codec = &unitSquare})
      .Field("AnchorMax", &RectTransform::anchorMax, {.codec = &unitSquare})
      .Field("Pivot", &RectTransform::pivot, {.codec = &unitSquare})
      .Field("AnchoredPosition", &RectTransform::anchoredPosition)
      .Field("SizeDelta", &RectTransform::sizeDelta);
  registry.Component<Canvas>("Canvas").Field("RenderMode", &Canvas::renderMode).Field("SortOrder", &Canvas::sortOrder);
  registry.Component<SafeArea>("SafeArea");
  registry.Component<RectMask>("RectMask");
  registry.Component<ScrollRectOcclusion>("ScrollRectOcclusion");
  registry.Component<Shadow>("Shadow").Field("EffectColor", &Shadow::effectColor).Field("Distance", &Shadow::distance);
  registry.Component<HitFilter>("HitFilter");
  registry.Component<HoleHitFilter>("HoleHitFilter").Base<HitFilter>().Field("Hole", &HoleHitFilter::hole);
  registry.Component<Graphic>("Graphic").Field("Color", &Graphic::color).Field("RaycastTarget", &Graphic::raycastTarget);
  // FillAmount is bound to the member itself, so the codec checks the range on load; animation
  // goes through SetFillAmount instead.
  registry.Component<Image>("Image")
      .Base<Graphic>()
      .Field("Sprite", &Image::sprite, {.codec = &spriteName})
      .Field("Type", &Image::type)
      .Field("FillMethod", &Image::fillMethod)
      .Field("FillOrigin", &Image::fillOrigin)
      .Field("FillClockwise", &Image::fillClockwise)
      .Field("FillAmount", &Image::fillAmount_, {.codec = &unitInterval});
  registry.Component<Text>("Text")
      .Base<Graphic>()
      .Field("Text", &Text::text_)
      .Field("Key", &Text::key, {.codec = &textKey})
      .Field("FontSize", &Text::fontSize)
      .Field("Alignment", &Text::alignment)
      .Field("Wrap", &Text::wrap)
      .Field("Bold", &Text::bold)
      .Field("RichText", &Text::richText)
      .Field("MaxVisibleCharacters", &Text::maxVisibleCharacters)
      .Field("LineSpacing", &Text::lineSpacing)
      .Field("UseGradient", &Text::useGradient)
      .Field("GradientTop", &Text::gradientTop)
      .Field("GradientBottom", &Text::gradientBottom);
  registry.Component<CanvasGroup>("CanvasGroup")
      .Field("Alpha", &CanvasGroup::alpha, {.codec = &unitInterval})
      .Field("BlocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("Interactable", &CanvasGroup::interactable);
  RegisterLayoutGroup(registry.Component<LayoutGroup>("LayoutGroup"));
  registry.Component<VerticalLayoutGroup>("VerticalLayoutGroup").Base<LayoutGroup>();
  registry.Component<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<LayoutGroup>();
  registry.Component<LayoutElement>("LayoutElement")
      .Field("IgnoreLayout", &LayoutElement::ignoreLayout)
      .Field("MinWidth", &LayoutElement::minWidth)
      .Field("MinHeight", &LayoutElement::minHeight)
      .Field("PreferredWidth", &LayoutElement::preferredWidth)
      .Field("PreferredHeight", &LayoutElement::preferredHeight)
      .Field("FlexibleWidth", &LayoutElement::flexibleWidth)
      .Field("FlexibleHeight", &LayoutElement::flexibleHeight);
  // The check looks at the parent's layout group and the sibling LayoutElement as well as the
  // fitter, which no single field codec could do.
  registry.Component<ContentSizeFitter>("ContentSizeFitter")
      .Field("HorizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("VerticalFit", &ContentSizeFitter::verticalFit)
      .Check(LayoutCycle);

  // Button, Toggle and Slider inherit these fields, so a field added here becomes available to all
  // three.
  registry.Component<Selectable>("Selectable")
      .Field("Interactable", &Selectable::interactable)
      .Field("Transition", &Selectable::transition)
      .Field("TargetGraphic", &Selectable::targetGraphic)
      .Field("NormalColor", &Selectable::normalColor)
      .Field("PressedColor", &Selectable::pressedColor)
      .Field("DisabledColor", &Selectable::disabledColor)
      .Field("PressedSprite", &Selectable::pressedSprite, {.codec = &spriteName})
      .Field("DisabledSprite", &Selectable::disabledSprite, {.codec = &spriteName});
  registry.Component<Button>("Button").Base<Selectable>().Field("OnClick", &Button::onClick).Operation("Press", &Button::Press);
  registry.Component<ToggleGroup>("ToggleGroup").Field("AllowSwitchOff", &ToggleGroup::allowSwitchOff);
  // Loading IsOn sets the member directly, whereas the operation below goes through SetIsOn.
  registry.Component<Toggle>("Toggle")
      .Base<Selectable>()
      .Field("IsOn", &Toggle::isOn_)
      .Field("Graphic", &Toggle::graphic)
      .Field("Group", &Toggle::group)
      .Field("OnValueChanged", &Toggle::onValueChanged)
      .Operation("SetIsOn", std::function<void(Toggle&, const OperationArg&)>([](Toggle& t, const OperationArg& a) {
        bool on = false;
        // An argument that does not convert to a bool leaves the toggle untouched, rather than
        // switching it off with the initial value.
        if (ArgTo(a, on)) t.SetIsOn(on);
      }));
  registry.Component<Slider>("Slider")
      .Base<Selectable>()
      .Field("MinValue", &Slider::minValue)
      .Field("MaxValue", &Slider::maxValue)
      .Field("WholeNumbers", &Slider::wholeNumbers)
      .Field("Value", &Slider::value_)
      .Field("Direction", &Slider::direction)
      .Field("FillRect", &Slider::fillRect)
      .Field("HandleRect", &Slider::handleRect)
      .Field("OnValueChanged", &Slider::onValueChanged)
      .Operation("SetValue", std::function<void(Slider&, const OperationArg&)>([](Slider& s, const OperationArg& a) {
        float v = 0;
        // As with the toggle, an argument that is not a number changes nothing; the initial 0 is
        // never applied.
        if (ArgTo(a, v)) s.SetValue(v);
      }));
  // DecelerationRate is raised to the power of the frame time, so above 1 a glide would speed up
  // and below 0 the result could be NaN. Elasticity has no upper limit, and 0 is meaningful: the
  // content returns to its bound in one update.
  registry.Component<ScrollRect>("ScrollRect")
      .Field("Content", &ScrollRect::content)
      .Field("Viewport", &ScrollRect::viewport)
      .Field("Horizontal", &ScrollRect::horizontal)
      .Field("Vertical", &ScrollRect::vertical)
      .Field("Inertia", &ScrollRect::inertia)
      .Field("DecelerationRate", &ScrollRect::decelerationRate, {.codec = &unitInterval})
      .Field("MovementType", &ScrollRect::movementType)
      .Field("Elasticity", &ScrollRect::elasticity, {.codec = &nonNegative});

  // This registry is global, unlike the type registry passed in.
  AnimatedPropertyRegistry& animated = AnimatedPropertyRegistry::Global();
  // The suffix letters name the channels, and their number must match the floats read and written:
  // "xy" uses v[0] and v[1].
  animated.AddComponent<RectTransform>(
      "RectTransform.anchoredPosition", "xy",
      [](const RectTransform& r, float* v) { v[0] = r.anchoredPosition.x, v[1] = r.anchoredPosition.y; },
      [](RectTransform& r, const float* v) { r.anchoredPosition = {v[0], v[1]}; });
  animated.AddComponent<RectTransform>(
      "RectTransform.sizeDelta", "xy", [](const RectTransform& r, float* v) { v[0] = r.sizeDelta.x, v[1] = r.sizeDelta.y; },
      [](RectTransform& r, const float* v) { r.sizeDelta = {v[0], v[1]}; });
  // Copies four floats starting at r, so Color must keep r, g, b and a adjacent and in that order.
  animated.AddComponent<Image>(
      "Image.color", "rgba", [](const Image& i, float* v) { std::copy_n(&i.color.r, 4, v); },
      [](Image& i, const float* v) { std::copy_n(v, 4, &i.color.r); });
  animated.AddComponent<Image>(
      "Image.fillAmount", "", [](const Image& i, float* v) { v[0] = i.FillAmount(); },
      [](Image& i, const float* v) { i.SetFillAmount(v[0]); });
  animated.Add(ImageSpriteProperty());
  animated.AddComponent<Text>(
      "Text.color", "rgba", [](const Text& t, float* v) { std::copy_n(&t.color.r, 4, v); },
      [](Text& t, const float* v) { std::copy_n(v, 4, &t.color.r); });
  // Animation does not pass through the codec that checks loaded values, so alpha is clamped here:
  // a curve overshooting to 1.05 writes 1.
  animated.AddComponent<CanvasGroup>(
      "CanvasGroup.alpha", "", [](const CanvasGroup& g, float* v) { v[0] = g.alpha; },
      [](CanvasGroup& g, const float* v) { g.alpha = std::clamp(v[0], 0.0f, 1.0f); });
}

}  // namespace engine
