#pragma once
// An animator's controller as an authored field: the controller's name in content ("Controller":
// "Guard"), resolved through the current AnimatorControllerLibrary while the content loads, so a
// misspelt name stops the load with the file, object and field. null means no controller.
#include "engine/animation/animator_controller.h"
#include "engine/core/field_codecs.h"

namespace engine {

template <>
struct FieldTraits<AnimatorControllerHandle> : ValueCodec<AnimatorControllerHandle> {
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  std::string ToText(const void* field) const override;
  std::string TypeName() const override { return "animation controller"; }
};

}  // namespace engine
