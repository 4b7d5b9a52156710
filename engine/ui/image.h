#pragma once
// ===== UI images =================================================================================
// A sprite by name (from the sprite catalogue, sprite_catalogue.h), tinted by its colour, drawn over
// its rectangle:
//   Simple  the whole sprite stretched over the rectangle (no sprite: a plain fill);
//   Sliced  nine slices: the sprite's borders keep their size, the middle stretches (a panel);
//   Filled  a part of it, `FillAmount` (0..1) of the way by `FillMethod`: Horizontal from the left
//           (FillOrigin 1: the right), Vertical from the bottom (1: the top), Radial90 about the
//           bottom-left corner (FillOrigin 0..3 counter-clockwise from there), Radial360 about the centre
//           from the top (FillOrigin 0..3 clockwise from the top) turning clockwise unless
//           FillClockwise is false.
//   {"type": "Image", "Sprite": "Panel", "Type": "Sliced", "Color": "#FFFFFFE0"}
// The same component also gives a world-space quad its colour and fill (WorldSpaceImage).
//
// May call: engine/core, engine/render (atlas data). Must not: draw; the frame builder collects it.
// =================================================================================================
#include <string>
#include <utility>

#include "engine/core/field_codecs.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial360 };

template <>
struct EnumNames<ImageType> {
  static constexpr std::pair<const char*, ImageType> values[] = {
      {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr std::pair<const char*, FillMethod> values[] = {{"Horizontal", FillMethod::Horizontal},
                                                                  {"Vertical", FillMethod::Vertical},
                                                                  {"Radial90", FillMethod::Radial90},
                                                                  {"Radial360", FillMethod::Radial360}};
};

class Image : public Graphic {
 public:
  std::string sprite;  // empty: a plain rectangle of `color`
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0..3, see above
  bool fillClockwise = true;

  // Share drawn when Filled, kept in [0, 1] by SetFillAmount.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  void Populate(UiMesh& mesh, const Rect& rect) override;
  Vec2 PreferredSize(float width) const override;

 private:
  friend void RegisterUiTypes(class TypeRegistry&);
  void PopulateSliced(UiMesh& mesh, const Rect& rect);
  void PopulateFilled(UiMesh& mesh, const Rect& rect);
  float fillAmount_ = 1.0f;
};

}  // namespace engine
