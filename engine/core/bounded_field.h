#pragma once
// Authored numbers that only make sense within limits (a radius below zero, a field of view of 200
// degrees). The reflection builder knows no limits, so such fields are described by hand with a codec
// that refuses out-of-range values at load time; the member itself stays a plain float for code.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/field_codecs.h"
#include "engine/core/reflection.h"

namespace engine {

struct FloatLimit {
  float value = 0;
  bool inclusive = true;  // whether `value` itself is allowed
};

class BoundedFloatCodec final : public FieldTraits<float> {
 public:
  BoundedFloatCodec(std::optional<FloatLimit> lower, std::optional<FloatLimit> upper)
      : lower_(lower), upper_(upper) {}
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  // "a number of at least 0", "a number above 0 and below 180".
  std::string Expectation() const;

 private:
  std::optional<FloatLimit> lower_, upper_;
};

// Registers a component type and returns its description for AddField: what TypeRegistry::Component
// does, minus the builder, whose Field takes no codec of the caller's choosing.
template <typename C>
TypeInfo& AddComponentType(TypeRegistry& registry, const std::string& name) {
  static_assert(std::is_base_of_v<Component, C>);
  TypeInfo& type = registry.Add(name, TypeKind::Component, typeid(C));
  if constexpr (!std::is_abstract_v<C>) type.makeComponent = [] { return std::unique_ptr<Component>(new C()); };
  return type;
}

// Adds a field with a codec of the caller's choosing to a registered type: what TypeBuilder::Field
// does, for codecs that carry their own settings.
template <typename C, typename F>
void AddField(TypeInfo& type, const char* name, F C::*member, const FieldCodec& codec) {
  FieldInfo field;
  field.name = name;
  field.codec = &codec;
  field.address = [member](void* object) -> void* { return &(static_cast<C*>(object)->*member); };
  type.fields.push_back(std::move(field));
}

}  // namespace engine
