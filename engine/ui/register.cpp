#include "engine/ui/register.h"

#include <algorithm>

#include "engine/animation/animated_property.h"
#include "engine/core/bounded_field.h"
#include "engine/core/reflection.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
  static const BoundedFloatCodec unitInterval(FloatLimit{0, true}, FloatLimit{1, true});
  registry.Component<Image>("Image")
      .Field("Sprite", &Image::sprite)
      .Field("Color", &Image::color)
      .Field("Type", &Image::type)
      .Field("FillAmount", &Image::fillAmount_, {.codec = &unitInterval});
  registry.Component<CanvasGroup>("CanvasGroup")
      .Field("Alpha", &CanvasGroup::alpha, {.codec = &unitInterval})
      .Field("BlocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("Interactable", &CanvasGroup::interactable);

  AnimatedPropertyRegistry& animated = AnimatedPropertyRegistry::Global();
  animated.AddComponent<Image>(
      "Image.color", "rgba", [](const Image& i, float* v) { std::copy_n(&i.color.r, 4, v); },
      [](Image& i, const float* v) { std::copy_n(v, 4, &i.color.r); });
  animated.AddComponent<Image>(
      "Image.fillAmount", "", [](const Image& i, float* v) { v[0] = i.FillAmount(); },
      [](Image& i, const float* v) { i.SetFillAmount(v[0]); });
  animated.AddComponent<CanvasGroup>(
      "CanvasGroup.alpha", "", [](const CanvasGroup& g, float* v) { v[0] = g.alpha; },
      [](CanvasGroup& g, const float* v) { g.alpha = std::clamp(v[0], 0.0f, 1.0f); });
}

}  // namespace engine
