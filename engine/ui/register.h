#pragma once
// Registers the UI components for content and their animatable properties. Call before animation
// controllers load. Content fields, by component:
//   RectTransform  AnchorMin, AnchorMax, Pivot (each [x, y] from 0 to 1), AnchoredPosition, SizeDelta
//   Canvas         RenderMode ("ScreenSpace", "WorldSpace"), SortOrder
//   Image          Color, RaycastTarget, Sprite, Type, FillMethod, FillOrigin, FillClockwise, FillAmount
//   Text           Color, RaycastTarget, Text, Key, FontSize, Alignment, Wrap, Bold, RichText,
//                  MaxVisibleCharacters, LineSpacing, UseGradient, GradientTop, GradientBottom
//   CanvasGroup    Alpha, BlocksRaycasts, Interactable
//   Shadow         EffectColor, Distance;  HoleHitFilter  Hole;  RectMask, SafeArea  (none)
//   Vertical/HorizontalLayoutGroup  PaddingLeft, PaddingRight, PaddingTop, PaddingBottom, Spacing,
//                  ChildAlignment, ChildControlWidth, ChildControlHeight, ChildForceExpandWidth,
//                  ChildForceExpandHeight
//   LayoutElement  IgnoreLayout, MinWidth, MinHeight, PreferredWidth, PreferredHeight, FlexibleWidth,
//                  FlexibleHeight
//   ContentSizeFitter  HorizontalFit, VerticalFit ("Unconstrained", "MinSize", "PreferredSize")
//   Button, Toggle, Slider (all Selectable: Interactable, Transition, TargetGraphic, NormalColor,
//                  PressedColor, DisabledColor, PressedSprite, DisabledSprite)
//     Button       OnClick; operation "Press"
//     Toggle       IsOn, Graphic, Group, OnValueChanged; operation "SetIsOn"
//     Slider       MinValue, MaxValue, WholeNumbers, Value, Direction, FillRect, HandleRect,
//                  OnValueChanged; operation "SetValue"
//   ToggleGroup    AllowSwitchOff;  ScrollRect  Content, Viewport, Horizontal, Vertical, Inertia,
//                  DecelerationRate
// Animatable: "RectTransform.anchoredPosition" and "RectTransform.sizeDelta" (xy), "Image.color"
// (rgba), "Image.fillAmount", "Text.color" (rgba), "CanvasGroup.alpha".
namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
