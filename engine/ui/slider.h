#pragma once
// A value between `MinValue` and `MaxValue` (whole numbers only with `WholeNumbers`) set by pressing
// or dragging along the slider's rectangle in its `Direction`. `FillRect` stretches from the start to
// the value and `HandleRect` sits at it. OnValueChanged is called with each new value (an entry
// without an argument of its own receives it), then the code subscribers.
//   {"type": "Slider", "MinValue": 0, "MaxValue": 1, "Value": 0.8, "FillRect": "Canvas/Music/Fill",
//    "OnValueChanged": [{"target": "Audio", "operation": "SetMusicVolume"}]}
#include <utility>

#include "engine/core/callback_list.h"
#include "engine/core/event.h"
#include "engine/core/field_codecs.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
  static constexpr std::pair<const char*, SliderDirection> values[] = {{"LeftToRight", SliderDirection::LeftToRight},
                                                                       {"RightToLeft", SliderDirection::RightToLeft},
                                                                       {"BottomToTop", SliderDirection::BottomToTop},
                                                                       {"TopToBottom", SliderDirection::TopToBottom}};
};

class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect, handleRect;
  CallbackList onValueChanged;
  Event<float> valueChanged;

  float Value() const { return value_; }
  // Clamped (and rounded when whole numbers); the notices only when it changes and `notify`.
  void SetValue(float value, bool notify = true);
  float NormalizedValue() const;
  void SetNormalizedValue(float share) { SetValue(minValue + (maxValue - minValue) * share); }

  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override {}

 private:
  friend void RegisterUiTypes(class TypeRegistry&);
  void SetFromPoint(Vec2 screenPoint);
  void ShowValue();
  float value_ = 0;
};

}  // namespace engine
