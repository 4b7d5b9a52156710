#pragma once
// ===== UI images =================================================================================
// A picture on a canvas or in the world (a Guard's life bar, a marker over a head): a sprite by name,
// tinted by a colour, and drawn in part when it is filled, from its left edge across `fillAmount` of
// its width. The renderer reads these fields when it builds a frame; nothing here draws.
//
// May call: engine/core. Must not: know of a renderer or of the game.
// =================================================================================================
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/field_codecs.h"
#include "engine/math/math.h"

namespace engine {

enum class ImageType { Simple, Filled };

template <>
struct EnumNames<ImageType> {
  static constexpr std::pair<const char*, ImageType> values[] = {{"Simple", ImageType::Simple},
                                                                 {"Filled", ImageType::Filled}};
};

class Image : public Component {
 public:
  std::string sprite;  // empty: a plain rectangle of `color`
  Color color{1, 1, 1, 1};
  ImageType type = ImageType::Simple;
  // Share of the width drawn when Filled, kept in [0, 1] by SetFillAmount.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  friend void RegisterUiTypes(class TypeRegistry&);
  float fillAmount_ = 1.0f;
};

}  // namespace engine
